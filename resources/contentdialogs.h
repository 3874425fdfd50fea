// The dialogs of the content commands: the default tween count, a div's
// HTML, a text field's scroll-bar look.
#pragma once
#define IDD_DEFAULT_TWEENS 266
#define IDC_DEFAULT_TWEENS 1056
#define IDD_HTML_DIV_EDITOR 4849
#define IDC_HTML_DIV_TEXT 30186
#define IDD_SCROLL_BAR_SPEC 4305
#define IDC_SLIDER_WIDTH 1418
#define IDC_SLIDER_BORDER 1419
#define IDC_SLIDER_BORDER_COLOR 1422
#define IDC_SLIDER_FILLED 1420
#define IDC_SLIDER_FILL_COLOR 1409
#define IDC_TRACK_WIDTH 1421
#define IDC_TRACK_BORDER 1423
#define IDC_TRACK_BORDER_COLOR 1425
#define IDC_TRACK_FILLED 1424
#define IDC_TRACK_FILL_COLOR 1319
