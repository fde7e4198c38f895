#pragma once
// The functions through which the rest of the program gets its pictures:
// each builds one image or sprite from an image id or a colour, with the
// right palette and colour key, and hands it out with one reference held by
// the caller (release it with CDIB::Release). Null on any failure.
#include <vector>

#include "engine/DIB.h"
#include "engine/MessageDIB.h"
#include "engine/PhasedImage.h"
#include "engine/Sprite.h"

class CGamePalette;

// Palette index 216: the image's own palette (or the default one where no
// image is involved).
constexpr int kOwnPalette = 216;

CDIB* CreateImageDIB(int id, bool withPalette, int paletteIndex);
CSprite* CreateImageSprite(int id, bool withPalette, int paletteIndex);
CPhasedSprite* CreatePhasedSprite(int id, int rows, int columns, bool withPalette, int paletteIndex);
CPhasedSprite2* CreateImageListSprite(const int* ids, int count, int paletteIndex);
CPhasedImage* CreatePhasedImage(int idA, int idB, int steps);
CPhasedImage* CreatePhasedImageFromDIBs(CDIB* a, CDIB* b, int steps);
CTileDIB* CreateTileDIB(int width, int height, int id);
CDIB* CreateBlankImage(int width, int height, COLORREF color);
CSprite* CreateBlankSprite(int width, int height, int paletteIndex);
CSprite* CreateHalftoneSprite(int width, int height, COLORREF color);

// RGB555 images (bit 15 clear); at most the conversion buffer's size.
WORD ColorTo555(COLORREF color);
CDIB* CreateImageDIB16(int id, bool withPalette, int paletteIndex);
CDIB* CreateBlankDIB16(int width, int height, COLORREF color);
CDIB* CreateBorderedRect16(int width, int height, COLORREF inner, COLORREF border);
CSprite* CreateImageSprite16(int id, const CGamePalette* palette, COLORREF key);
CSprite* CreateColorSprite16(int width, int height, COLORREF color);
CDIB* CreateNineGridImage(int width, int height, int frameId);

// Text sprites with the default palette, key 0. A null font takes the
// default font description.
constexpr COLORREF kNoShadow = CLR_INVALID;
CMessageDIB* CreateMessageDIB(const char* text, DWORD style, COLORREF textColor, COLORREF background, CFont* font);
// Width a multiple of 4 (else null); one line in a fixed box, shadowed in
// the shadow colour unless it is kNoShadow. Callers sometimes call this
// colour the background: it is the message picture's background colour,
// which the shadowed style draws as the text's shadow. The box itself is
// never filled (key 0), since these pictures lie over others: the contest
// rows over their board, the names over their portraits.
CMessageDIB* CreateMessageDIBSized(int width, int height, const char* text, COLORREF textColor, COLORREF shadow,
                                   UINT format, CFont* font);
// Reports the number of pages and the largest page size.
CPhasedMessageDIB* CreatePhasedMessageDIB(int* pageCount, RECT* largestPage, const char* text, int linesPerPage,
                                          DWORD style, COLORREF textColor, COLORREF background, CFont* font);
// A bordered RGB555 box with the text centred in it.
CDIB* CreateLabelImage16(const char* text, COLORREF textColor, COLORREF fill, COLORREF border, CFont* font);

// The region of a sprite's pixels that differ from its key (a picture that
// is not a sprite: its rectangle). The region is made anew in `region`.
bool GetSpriteRegion(CDIB* image, CRgn* region);
bool GetImageRegion(int id, CRgn* region, int rows, int columns);
