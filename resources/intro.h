// The welcome window and the page viewer: one local page in a web view
// sized to the page's content.
#pragma once
#define IDD_INTRO 448
#define IDD_INTRO_WITH_LINKS 4891
#define IDC_INTRO_BROWSER 1024
#define IDC_INTRO_REPLAY 1596
#define IDC_INTRO_HINT 158
#define IDC_INTRO_HELP 1674
#define IDC_INTRO_TUTORIALS 30230
#define IDS_PLAY_CAPTION 3164
#define IDS_BROWSER_ISSUES_HELP 914
#define IDS_BROWSER_ISSUES_HTML5_HELP 830
