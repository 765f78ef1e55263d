// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The commands of skidpack, each given the arguments after its name. Each
// returns the program's exit status: 0 done, 1 a pack is bad or a file could not
// be written, 2 the command line is wrong or a file at an output's name is not
// one skidpack wrote (the commands that write take --overwrite anywhere).
#pragma once
#include <string>
#include <vector>

namespace skid::tools {

using Arguments = std::vector<std::string>;

int listPack(const Arguments& arguments);
int checkPacks(Arguments arguments);
int extractPack(Arguments arguments);
int buildPack(Arguments arguments);
int previewPacks(Arguments arguments);

// What a file claims to be by its magic bytes.
enum class PackKind { Car, Sky, Unknown };
PackKind packKindOf(const std::string& path);
// Why a file of kind Unknown is no pack: a pipe or a folder is not even read.
std::string notAPackReason(const std::string& path);
// Why a car or sky pack is broken for every command alike: it does not open, it
// has no model or no paint job, or its table claims entries the file does not
// hold. Empty when it is none of these.
std::string packFault(const std::string& path, PackKind kind);

}  // namespace skid::tools
