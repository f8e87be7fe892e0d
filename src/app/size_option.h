/*
 * Reads a size option into a vector that the caller owns and that must outlive the parsing, and
 * sets the program's wording for all option errors.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/math/vector.h"

/// Adds `--size WxH` to a program's options.
inline void addSizeOption(CLI::App& program, glm::ivec2& size) {
    const auto parse = [&size](const std::string& text) {
        constexpr int kSmallest = 200;
        constexpr int kLargest = 8192;
        char rest = 0;
        // The last %c catches trailing text: 1280x720 fills two fields and passes, 1280x720p fills
        // three and is refused.
        const bool shaped = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
        if (!shaped || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
            throw CLI::ValidationError("--size", "give a width and a height from 200 to 8192, such as 1280x720");
        }
    };
    program.add_option_function<std::string>("--size", parse, "The screen's size in pixels")->type_name("WxH");
    program.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
}
