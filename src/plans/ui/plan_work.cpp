#include "plans/ui/plan_work.h"
