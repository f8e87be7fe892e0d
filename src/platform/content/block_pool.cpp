/*
 * Recycles blocks of up to 128 bytes through one list for each multiple of 16 bytes, and leaves
 * larger ones to the C heap. The size alone tells where a block came from, so the caller must pass
 * its true size.
 */
#include "platform/content/block_pool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace content {

void* BlockPool::resize(void* block, std::size_t oldSize, std::size_t newSize) {
    if (oldSize > kLargestPooled && newSize > kLargestPooled) return std::realloc(block, newSize);
    void* moved = newSize > 0 ? take(newSize) : nullptr;
    // When the heap has no room the old block stays valid, as with `std::realloc`.
    if (!block || (newSize > 0 && !moved)) return moved;
    if (moved) std::memcpy(moved, block, std::min(oldSize, newSize));
    giveBack(block, oldSize);
    return moved;
}

void* BlockPool::take(std::size_t size) {
    if (size > kLargestPooled) return std::malloc(size);
    Spare*& spare = spares_[grainsOf(size)];
    // 20 bytes take 2 grains, so any spare block of 32 bytes will do.
    return spare ? std::exchange(spare, spare->next) : fresh_.allocate(grainsOf(size) * kGrain, kGrain);
}

void BlockPool::giveBack(void* block, std::size_t size) {
    if (size > kLargestPooled) return std::free(block);
    Spare*& spare = spares_[grainsOf(size)];
    // The link is written into the returned block itself, so its old content is lost.
    spare = new (block) Spare{spare};
}

}  // namespace content
