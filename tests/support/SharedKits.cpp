/*
 * Each function points `*folder` at a fixed folder in the build tree and passes it to the tool's
 * matching Ensure call, whose string it returns unchanged.
 */
#include "tests/support/SharedKits.h"

#include "tools/SampleData.h"

namespace tavo::test {

// `folder` must not be null; it is set first, so the caller has the path even when an error comes
// back.
std::string SharedStartupKit(std::filesystem::path* folder) {
  *folder = std::filesystem::path(TAVO_TEST_BINARY_DIR) / "sample-data";
  return tool::EnsureStartupData(*folder, TAVO_KIT_BUILT_BY);
}

std::string SharedPictureKit(std::filesystem::path* folder) {
  *folder = std::filesystem::path(TAVO_TEST_BINARY_DIR) / "picture-data";
  return tool::EnsurePictureData(*folder, 3, std::filesystem::path(TAVO_SOURCE_DIR) / "data" / "messages",
                                 TAVO_KIT_BUILT_BY);
}

std::string SharedMessageKit(std::filesystem::path* folder) {
  *folder = std::filesystem::path(TAVO_TEST_BINARY_DIR) / "message-data";
  return tool::EnsureMessageData(*folder, std::filesystem::path(TAVO_SOURCE_DIR) / "data" / "messages",
                                 TAVO_KIT_BUILT_BY);
}

}  // namespace tavo::test
