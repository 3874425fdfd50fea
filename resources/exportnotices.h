// Notices shown before a movie is exported.
#pragma once
#define IDD_HTTP_LOCAL 4689
#define IDC_DONT_DISPLAY_AGAIN 30000
