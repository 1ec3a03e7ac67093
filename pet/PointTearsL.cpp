#include "pet/PointTearsL.h"
