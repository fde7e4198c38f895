// liblurnsnd.so is the static core linked whole, with only the six Wave*
// functions exported (lurnsnd.map); everything else, the copy of the platform's
// sound code included, stays inside the library.
#include "lurnsnd/LurnSnd.h"
