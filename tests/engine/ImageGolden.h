#pragma once
// Golden images of pictures: compared with tests/fixtures/images/NAME.png.
// With TAVO_UPDATE_GOLDEN=1 in the environment the file is written instead.
#include <string>

class CDIB;

namespace imagetest {

// Empty when the picture matches (or was written), else the reason.
std::string CompareWithGolden(CDIB& image, const std::string& name);

}  // namespace imagetest
