#include "masterdata/ui/pickers.h"
