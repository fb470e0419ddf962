#include <gtest/gtest.h>

#include "platform/screen.h"
