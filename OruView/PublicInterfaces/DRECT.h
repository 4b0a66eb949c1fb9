// A rectangle in whole pixels: its upper-left corner and its size.
#pragma once

struct DRECT {
    int x = 0, y = 0, width = 0, height = 0;
};
