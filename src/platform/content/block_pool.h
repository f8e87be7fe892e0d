#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

namespace content {

/// Memory for Lua. Running a scene's file makes and drops small blocks by the million, which the general heap is slow
/// at, so those are recycled by size. The caller remembers each block's size.
class BlockPool {
public:
    /// As `std::realloc`; a new size of 0 frees the block.
    void* resize(void* block, std::size_t oldSize, std::size_t newSize);

private:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestPooled = 128;

    /// A block that waits to be used again.
    struct Spare {
        Spare* next;
    };

    static std::size_t grainsOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    void* take(std::size_t size);
    void giveBack(void* block, std::size_t size);

    std::pmr::monotonic_buffer_resource fresh_;
    std::array<Spare*, kLargestPooled / kGrain + 1> spares_{};  ///< By their size in grains.
};

}  // namespace content
