// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a file that comes from outside the program: the game's data, the
// player's files, a map or a script. Whatever the name points at, the reader
// gets the bytes of a regular file of sane size or nothing: a directory, a
// device such as /dev/zero, a FIFO or a file past the limit reads as missing,
// never as a hang, an endless allocation or an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The most each kind of file may hold; anything larger is not one of ours.
constexpr size_t DataFileLimit = size_t{64} << 20;
constexpr size_t PlayerFileLimit = size_t{1} << 20;
constexpr size_t MapFileLimit = size_t{4} << 20;

// The whole of the regular file at `path` when it holds at most `limit`
// bytes; false, with `bytes` empty, otherwise.
bool ReadRegularFile(const std::string& path, size_t limit, std::string& bytes);
bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes);

} // namespace plat
