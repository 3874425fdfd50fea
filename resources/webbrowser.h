// "Play": the program's own browser window.
#pragma once
#define IDD_WEB_BROWSER 4395
#define IDC_WEB_BROWSER 1024
#define IDC_WEB_BROWSER_REPLAY 1596
#define IDC_WEB_BROWSER_HINT 158
#define IDC_WEB_BROWSER_HELP 1674
#define IDC_WEB_BROWSER_DEFAULT 1182
