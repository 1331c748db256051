/*
 * Checks the bytes of encoded TGA pictures, mostly on images one row high, where packets follow
 * each other in pixel order. Row builds such an image, EncodeTgaImage turns it into a file in
 * memory, and PacketHeaders walks the packets between the fixed-size header and footer. Only the
 * last test goes through WriteTgaImage and the disk.
 */
#include "files/tga_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

constexpr std::size_t HEADER = 18;
constexpr std::size_t FOOTER = 26;

Image Row(const std::vector<Colour>& pixels) {
  Image image;
  image.width = static_cast<int>(pixels.size());
  image.height = 1;
  image.pixels = pixels;
  return image;
}

// The packet headers of a single-row image, with the pixel count each carries.
std::vector<int> PacketHeaders(const Bytes& file, int bytes_per_pixel) {
  std::vector<int> headers;
  std::size_t at = HEADER;
  while (at < file.size() - FOOTER) {
    const int h = file[at];
    headers.push_back(h);
    const int n = (h & 0x7F) + 1;
    // A set top bit marks a run, which stores its colour once whatever its count; a raw packet
    // stores each pixel. At 3 bytes per pixel, header 0x89 covers ten pixels in 4 bytes, while
    // header 1 covers two in 7.
    at += 1 + static_cast<std::size_t>(bytes_per_pixel) * ((h & 0x80) ? 1 : n);
  }
  // The walk must land exactly on the footer; a wrong pixel size or a truncated packet could
  // otherwise pass as plausible headers.
  EXPECT_EQ(at, file.size() - FOOTER);
  return headers;
}

// A packet holds at most 128 pixels and its header stores the count less one. So 300 equal pixels
// split into 128 + 128 + 44, the last header being 0x80 + 43.
TEST(WriteTgaImage, PacketsFollowTheRunLengthRules) {
  struct Case {
    const char* name;
    std::vector<Colour> row;
    std::vector<int> headers;
  };
  std::vector<Colour> differing(130);
  for (int i = 0; i < 130; ++i) differing[i] = 0xFF000000u | static_cast<Colour>(i);
  std::vector<Colour> run_then_single(10, 0xFF112233u);
  run_then_single.push_back(0xFF445566u);
  std::vector<Colour> raw_then_run = {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000003u, 0xFF000003u};
  std::vector<Colour> run_of_129(129, 0xFF010203u);
  const std::vector<Case> cases = {
      {"300 equal", std::vector<Colour>(300, 0xFF808080u), {0xFF, 0xFF, 0x80 + 43}},
      {"130 differing", differing, {127, 1}},
      {"run then a single pixel", run_then_single, {0x80 + 9, 0}},
      {"raw stops before a run", raw_then_run, {1, 0x80 + 2}},
      {"129 equal leave one pixel raw", run_of_129, {0xFF, 0}},
      {"one pixel", {0xFF123456u}, {0}},
      {"two equal", {0xFF123456u, 0xFF123456u}, {0x81}},
  };
  for (const Case& c : cases) {
    const Bytes file = EncodeTgaImage(Row(c.row));
    EXPECT_EQ(PacketHeaders(file, 3), c.headers) << c.name;
  }
}

TEST(WriteTgaImage, AlphaIsComparedEvenAtDepth24) {
  // Only alpha differs, so no run may join these pixels; one is translucent, so depth 32.
  const Bytes file = EncodeTgaImage(Row({0xFF102030u, 0x80102030u, 0xFF102030u}));
  EXPECT_EQ(file[16], 32);
  // Header 2 is one raw packet of three pixels.
  EXPECT_EQ(PacketHeaders(file, 4), std::vector<int>{2});
}

TEST(WriteTgaImage, HeaderDepthAndFooter) {
  Image opaque = Row({0xFF0A0B0Cu, 0xFF0D0E0Fu});
  Bytes file = EncodeTgaImage(opaque);
  ASSERT_GE(file.size(), HEADER + FOOTER);
  EXPECT_EQ(file[0], 0);
  EXPECT_EQ(file[1], 0);
  EXPECT_EQ(file[2], 10);
  EXPECT_EQ(file[12] | file[13] << 8, 2);
  EXPECT_EQ(file[14] | file[15] << 8, 1);
  EXPECT_EQ(file[16], 24);
  EXPECT_EQ(file[17], 0);
  // Raw packet of two pixels, blue green red.
  EXPECT_EQ((Bytes{file.begin() + HEADER, file.begin() + HEADER + 7}),
            (Bytes{1, 0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D}));
  const std::string footer(file.end() - FOOTER, file.end());
  // Eight zero bytes, the 17-character signature and a closing zero make up the 26 bytes of
  // FOOTER.
  EXPECT_EQ(footer, std::string(8, '\0') + "TRUEVISION-XFILE." + std::string(1, '\0'));

  Image translucent = Row({0x7F0A0B0Cu, 0xFF0D0E0Fu});
  file = EncodeTgaImage(translucent);
  EXPECT_EQ(file[16], 32);
  EXPECT_EQ(file[17], 8);
  EXPECT_EQ((Bytes{file.begin() + HEADER, file.begin() + HEADER + 9}),
            (Bytes{1, 0x0C, 0x0B, 0x0A, 0x7F, 0x0F, 0x0E, 0x0D, 0xFF}));
}

TEST(WriteTgaImage, RowsGoFromTheBottomUp) {
  Image image;
  image.width = 1;
  image.height = 2;
  image.pixels = {0xFF000001u, 0xFF000002u};
  const Bytes file = EncodeTgaImage(image);
  EXPECT_EQ(file[HEADER + 1], 2);
  // Each row starts a packet of its own: header and three colour bytes take 4 bytes, so the second
  // row's blue is at 1 + 4. One packet across both rows would put it at 4.
  EXPECT_EQ(file[HEADER + 5], 1);
}

TEST(WriteTgaImage, RefusesAnEmptyImageAndAnUnwritablePath) {
  const ScratchDirectory scratch;
  const std::string& dir = scratch.path;
  EXPECT_FALSE(WriteTgaImage(dir + "empty.tga", Image{}));
  EXPECT_FALSE(FileExists(dir + "empty.tga"));
  EXPECT_FALSE(WriteTgaImage(dir + "no/such/dir/x.tga", Row({0xFF000000u})));
}

}  // namespace
