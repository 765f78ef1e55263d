// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The default data folder: the car packs, the sky pack "b1.mrw" and the help
// page "readme.htm".
#pragma once
#include <string>
#include <vector>

#include "car_design.h"
#include "formats/pack_writer.h"
#include "image.h"

namespace skid::content {

inline constexpr const char* kSkyPackName = "b1.mrw";
inline constexpr const char* kReadmeName = "readme.htm";

// A picture as a pack entry in the given form.
PackItem imageEntry(const Image& image, ImageForm form, std::uint32_t alphaMode);
struct CarMesh;

// Entry 0 the model, then one entry per paint job.
std::vector<PackItem> carPackItems(const CarDesign& design);
std::vector<PackItem> carPackItems(const CarDesign& design, const CarMesh& mesh);
std::vector<PackItem> skyPackItems();

// Writes every pack into folder (which must exist) and copies the help page
// there; names what it wrote. False with a reason on the first failure.
bool writeDefaultContent(const std::string& folder, const std::string& readmeSource, std::vector<std::string>& written,
                         std::string& error);

}  // namespace skid::content
