#pragma once
// Where things stand on the middle map, in pixels of its 400 x 360 picture.
// The game draws and hit-tests by these tables and the data kit draws the
// map, its overlay and the city-region mask from them, so a mark always sits
// in its own region.

// {city, x, y}: the centre of each city's mark, ordered down the map (every
// drawing pass walks the rows in this order, so lower marks overlap upper).
inline constexpr int MiddleMapToshiPositions[54][3] = {
    {1, 344, 24},   {2, 292, 44},   {3, 256, 48},   {0, 386, 48},   {9, 196, 72},   {4, 264, 72},   {24, 60, 88},
    {7, 296, 92},   {5, 228, 96},   {6, 256, 96},   {10, 188, 100}, {8, 316, 104},  {25, 56, 116},  {13, 268, 116},
    {18, 216, 120}, {23, 112, 132}, {14, 240, 132}, {12, 292, 136}, {22, 76, 140},  {19, 200, 144}, {16, 268, 148},
    {21, 140, 152}, {20, 172, 152}, {11, 320, 152}, {15, 236, 160}, {26, 80, 168},  {27, 112, 168}, {35, 200, 168},
    {17, 264, 172}, {45, 288, 180}, {39, 144, 184}, {48, 344, 184}, {36, 212, 188}, {28, 92, 196},  {37, 180, 196},
    {47, 316, 200}, {38, 232, 204}, {31, 136, 208}, {46, 272, 212}, {49, 360, 216}, {40, 204, 224}, {29, 80, 232},
    {30, 116, 236}, {41, 228, 244}, {50, 288, 244}, {43, 168, 248}, {51, 332, 256}, {42, 196, 280}, {44, 232, 288},
    {32, 88, 296},  {33, 48, 304},  {34, 16, 314},  {52, 248, 320}, {53, 112, 336}};

// {city A, city B, route kind, x, y}: a mark on the road between two
// neighbouring cities, (x, y) the top-left of its 8 x 8 cell.
inline constexpr int MiddleMapLinkMarks[31][5] = {
    {0, 8, 3, 352, 96},    {0, 48, 3, 367, 116},  {3, 9, 1, 222, 45},    {4, 7, 2, 278, 80},    {5, 9, 1, 211, 76},
    {5, 13, 2, 244, 104},  {5, 14, 2, 232, 110},  {6, 7, 2, 271, 93},    {7, 13, 1, 284, 105},  {8, 48, 3, 346, 132},
    {10, 18, 1, 200, 100}, {11, 47, 2, 312, 175}, {18, 19, 2, 204, 128}, {21, 27, 4, 120, 150}, {21, 35, 1, 167, 164},
    {22, 26, 1, 76, 150},  {27, 39, 2, 124, 173}, {31, 40, 2, 166, 217}, {31, 43, 2, 147, 228}, {36, 37, 2, 192, 192},
    {37, 38, 2, 206, 204}, {38, 40, 2, 221, 214}, {38, 50, 2, 252, 224}, {40, 41, 2, 208, 236}, {40, 43, 2, 183, 232},
    {40, 50, 2, 239, 229}, {45, 46, 2, 279, 191}, {45, 47, 2, 299, 186}, {46, 47, 2, 292, 208}, {46, 50, 2, 282, 223},
    {49, 52, 3, 333, 306}};

// The centre of a city's mark, or {-1, -1} for no city.
struct MiddleMapPoint {
  int x, y;
};
inline constexpr MiddleMapPoint GetMiddleMapToshiPoint(int city) {
  for (const auto& row : MiddleMapToshiPositions)
    if (row[0] == city) return MiddleMapPoint{row[1], row[2]};
  return MiddleMapPoint{-1, -1};
}
