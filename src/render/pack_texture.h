// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The texture entries of a pack made into textures' pixels, whatever their image
// kind, and those pixels made into the pack's textures.
#pragma once
#include <cstdint>
#include <vector>

namespace skid {

class HeldMessages;
class PackFile;
struct Texture;
struct TexturePixels;

// TGA and picture-file entries are decoded with the entry's alpha mode; an entry
// of any other kind leaves the pixels empty and succeeds. False when the entry
// cannot be read or decoded; a TGA's refusal is held for the user.
bool decodePackTexture(PackFile& pack, std::int32_t entryIndex, TexturePixels& pixels, HeldMessages& messages);
// Every entry after the model (entry 0), in order, until one fails: false then,
// with the pixels of the entries before it kept.
bool decodePackTextures(PackFile& pack, std::vector<TexturePixels>& textures, HeldMessages& messages);
// Uploads the decoded pixels into the first textures, one for one, and frees
// them. Needs the GL context current.
void uploadPackTextures(std::vector<TexturePixels>& decoded, std::vector<Texture>& textures);

}  // namespace skid
