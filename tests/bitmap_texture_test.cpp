// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "formats/alpha_modes.h"
#include "render/picture_texture.h"
#include "render/texture.h"
#include "render/texture_pixels.h"
#include "platform/seam/resources.h"
#include "support/bmp_file.h"
#include "support/gl_fixture.h"
#include "support/texture_image.h"

namespace skid {
namespace {

using skid::testing::bmpBytes;
using skid::testing::readTexture;
using skid::testing::Rgb;

// Follows bitmaps from their source to texture pixels in OpenGL, taken either from the program's
// own resources by number or from the bytes of a picture file in memory. Decoding fills a
// TexturePixels, with the alpha made as the given mode asks, and uploading turns that into a
// texture, which the tests read back to check. The order is decode, upload, read back. A failed
// decode must leave its output empty, and uploading an empty one gives name 0.
TEST(ResourcesTest, TheProgramCarriesItsBitmapsAndTitle) {
  platform::ResourceBitmap product;
  ASSERT_TRUE(platform::loadResourceBitmap(109, product));
  EXPECT_EQ(product.width, 270);
  EXPECT_EQ(product.height, 300);
  // Rows are packed without padding: 270 * 3 is 810 bytes a row, where a bitmap file would round
  // up to 812.
  EXPECT_EQ(product.rgb.size(), 270u * 300u * 3u);
  platform::ResourceBitmap none;
  EXPECT_FALSE(platform::loadResourceBitmap(111, none));
  EXPECT_EQ(platform::resourceString(1), "3D Skidplane");
  EXPECT_EQ(platform::resourceString(2), "");
}

class BitmapTextureTest : public skid::testing::GlTest {};

TEST_F(BitmapTextureTest, TheShadowIsBlackAtItsBorderAndGreyInTheMiddle) {
  TexturePixels shadow;
  ASSERT_TRUE(decodeBitmapPixels(110, kAlphaFromBrightness, shadow));
  std::uint32_t name = uploadMipmappedTexture(shadow);
  ASSERT_NE(name, 0u);
  auto image = readTexture(name);
  ASSERT_EQ(image.width, 128);
  ASSERT_EQ(image.height, 128);
  for (int i = 0; i < 128; ++i) {
    // One index walks the four edges together, so each corner is visited twice.
    for (auto [x, y] : {std::pair{i, 0}, {i, 127}, {0, i}, {127, i}}) {
      ASSERT_EQ(image.at(x, y)[3], 0) << x << "," << y;
    }
  }
  const std::uint8_t* middle = image.at(64, 64);
  // The grey of the middle is also its alpha, so all four channels agree.
  EXPECT_EQ((std::vector<std::uint8_t>(middle, middle + 4)), (std::vector<std::uint8_t>{152, 152, 152, 152}));
  GLint minFilter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
  GLuint texture = name;
  glDeleteTextures(1, &texture);
  TexturePixels none;
  EXPECT_FALSE(decodeBitmapPixels(4242, kAlphaOpaque, none));
  // The failed decode left nothing to upload, and 0 is the name OpenGL never gives to a texture.
  EXPECT_EQ(uploadMipmappedTexture(none), 0u);
}

TEST_F(BitmapTextureTest, ThePictureOfAPackKeepsItsSizeAndTakesItsKeyFromTheBottomLeft) {
  const Rgb magenta{255, 0, 255};
  std::string bytes = bmpBytes(256, 128, [&](int x, int y) {
    // The sum alone would leave the bottom left corner dark, as 0 + 127 leaves 1 when divided by
    // 3, so that corner gets its own condition.
    return (x + y) % 3 == 0 || (x == 0 && y == 127) ? magenta : Rgb{9, 9, 9};
  });
  TexturePixels pixels;
  ASSERT_TRUE(
      decodePicturePixels(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), kAlphaColourKey, pixels));
  Texture texture;
  uploadTexturePixels(pixels, texture);
  EXPECT_EQ(texture.width, 256);
  EXPECT_EQ(texture.height, 128);
  auto image = readTexture(texture.glName);
  ASSERT_EQ(image.width, 256);
  EXPECT_EQ(image.at(0, 0)[3], 0);  // the key itself (top row 127 of the picture)
  // Texture row 0 is the bottom row of the picture, so this is picture (1, 127): 128 leaves 2, a
  // dark and opaque dot.
  EXPECT_EQ(image.at(1, 0)[3], 255);
  EXPECT_EQ(image.at(2, 0)[3], 0);    // picture (2, 127): 129 % 3 == 0, magenta
  EXPECT_EQ(image.at(0, 127)[3], 0);  // picture (0, 0)

  TexturePixels untouched;
  const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
  EXPECT_FALSE(decodePicturePixels(junk, sizeof junk, kAlphaOpaque, untouched));
  EXPECT_TRUE(untouched.empty());
  EXPECT_EQ(untouched.width, 0);
}

}  // namespace
}  // namespace skid
