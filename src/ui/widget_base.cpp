#include "ui/widget_base.h"
