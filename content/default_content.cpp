// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "default_content.h"

#include <filesystem>

#include "car_geometry.h"
#include "car_paint.h"
#include "formats/ms3d_writer.h"
#include "image_files.h"
#include "sky.h"

namespace skid::content {

namespace {

PackItem modelEntry(Ms3dModel model) {
  countVertexReferences(model);
  return {encodeMs3d(model), kModelEntry, 0};
}

// The sky's textures take turns in the forms a pack may hold.
constexpr ImageForm kSkyForms[] = {ImageForm::Tga24RunLength, ImageForm::Tga32, ImageForm::Bmp, ImageForm::Tga24};
constexpr std::uint32_t kSkyAlphaModes[] = {0, 2, 0, 1};

}  // namespace

PackItem imageEntry(const Image& image, ImageForm form, std::uint32_t alphaMode) {
  switch (form) {
    case ImageForm::Tga24: return {encodeTga(image, 24, TgaCompression::None), TgaImage, alphaMode};
    case ImageForm::Tga24RunLength: return {encodeTga(image, 24, TgaCompression::RunLength), TgaImage, alphaMode};
    case ImageForm::Tga32: return {encodeTga(image, 32, TgaCompression::None), TgaImage, alphaMode};
    case ImageForm::Tga32RunLength: return {encodeTga(image, 32, TgaCompression::RunLength), TgaImage, alphaMode};
    case ImageForm::Bmp: break;
  }
  return {encodeBmp(image), PictureFile, alphaMode};
}

std::vector<PackItem> carPackItems(const CarDesign& design) { return carPackItems(design, buildCarMesh(design)); }

std::vector<PackItem> carPackItems(const CarDesign& design, const CarMesh& mesh) {
  std::vector<PackItem> items{modelEntry(mesh.model)};
  for (const PaintJob& paint : design.paints)
    items.push_back(imageEntry(paintCarTexture(design, mesh.blueprint, paint), paint.form, paint.alphaMode));
  return items;
}

std::vector<PackItem> skyPackItems() {
  const SkyContent sky = buildSky();
  std::vector<PackItem> items{modelEntry(sky.model)};
  for (std::size_t i = 0; i < sky.textures.size(); ++i)
    items.push_back(imageEntry(sky.textures[i].image, kSkyForms[i % 4], kSkyAlphaModes[i % 4]));
  return items;
}

bool writeDefaultContent(const std::string& folder, const std::string& readmeSource, std::vector<std::string>& written,
                         std::string& error) {
  const std::filesystem::path base(folder);
  for (const CarDesign& design : defaultCarDesigns()) {
    const std::string path = (base / design.fileName).string();
    const CarMesh mesh = buildCarMesh(design);
    if (const std::string problem = ms3dProblem(mesh.model); !problem.empty()) {
      error = design.fileName + ": " + problem;
      return false;
    }
    if (!writeCarPack(path, design.pack, carPackItems(design, mesh), error)) return false;
    written.push_back(design.fileName);
  }
  if (!writeSkyPack((base / kSkyPackName).string(), skyPackItems(), error)) return false;
  written.push_back(kSkyPackName);

  std::error_code failure;
  std::filesystem::copy_file(readmeSource, base / kReadmeName, std::filesystem::copy_options::overwrite_existing,
                             failure);
  if (failure) {
    error = "cannot copy " + readmeSource + ": " + failure.message();
    return false;
  }
  written.push_back(kReadmeName);
  return true;
}

}  // namespace skid::content
