#include "pet/PointTearsR.h"
