// The one definition of the logo's pixel data.

#include "logo.h"

#include "logo.xpm"
