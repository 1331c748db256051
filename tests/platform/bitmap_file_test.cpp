/*
 * Saves pictures as BMP and PNG and lets ImageMagick's identify and convert report format, size
 * and pixels, so the writers are not checked against a reader of the same program.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/fs.h"
#include "screen_fixture.h"
#include "test_support.h"

namespace {

// Returns the command's standard output, collected in pieces of up to 255 characters, or an empty
// string when the pipe cannot be opened.
std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

TEST_F(HeadlessScreen, SaveBitmapWritesABmpThatImageMagickReads) {
  // An odd width makes every row need padding.
  Image image = CreateImage(5, 3, 0xFF1E1E32);
  image.At(0, 0) = 0xFFFF0000;
  image.At(4, 2) = 0x800000FF;  // alpha is dropped
  ScratchDirectory scratch;
  const std::string path = scratch.path + "image.bmp";
  ASSERT_TRUE(SaveBitmap(image, path));
  // A 54-byte header, then three rows of 5 * 3 = 15 bytes, each padded to 16: 102 bytes in all.
  EXPECT_EQ(FileLength(path), 54 + 3 * 16);
  EXPECT_EQ(Shell("identify -format '%m %w %h %z' '" + path + "'"), "BMP3 5 3 8");
  std::string pixels = Shell("convert '" + path + "' -depth 8 rgb:- | od -An -v -tx1 | tr -d ' \\n'");
  // Two pixels of the top row, red and then the background colour.
  EXPECT_EQ(pixels.substr(0, 12), "ff00001e1e32");
  EXPECT_EQ(pixels.substr(pixels.size() - 6), "0000ff");
}

TEST_F(HeadlessScreen, SaveBitmapRefusesWhatCannotBeWritten) {
  EXPECT_FALSE(SaveBitmap(CreateImage(2, 2), "/nonexistent-dir/x.bmp"));
  ScratchDirectory scratch;
  EXPECT_FALSE(SaveBitmap(Image{}, scratch.path + "empty.bmp"));
}

TEST_F(HeadlessScreen, SaveScreenPngWritesThePicture) {
  FillBox(nullptr, 0, 0, 1023, 767, 0xFF1E1E32);
  // Marks the last pixel of the 1024 x 768 screen, so a shifted or cropped picture shows.
  SetPixel(nullptr, 1023, 767, 0xFFFFFFFF);
  ScratchDirectory scratch;
  const std::string path = scratch.path + "screen.png";
  ASSERT_TRUE(SaveScreenPng(path));
  EXPECT_EQ(Shell("identify -format '%m %w %h' '" + path + "'"), "PNG 1024 768");
  EXPECT_EQ(Shell("convert '" + path + "' -format '%[pixel:p{0,0}] %[pixel:p{1023,767}]' info:"),
            "srgb(30,30,50) srgb(255,255,255)");
}

}  // namespace
