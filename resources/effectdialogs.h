// The filter choosers: the list of filters on the object, the add, delete
// and move buttons, the parameter grid and the movie previewed with them.
#pragma once
#define IDD_FILTER_EFFECTS 4652
#define IDC_FILTER_DEFAULT 1182
#define IDC_FILTER_HELP 1674
#define IDC_FILTER_GRID 1645
#define IDC_FILTER_BROWSER 1024
#define IDC_FILTER_REPLAY 1596
#define IDC_FILTER_PREVIEW_ALL 1748
#define IDC_FILTER_LIST 1235
#define IDC_FILTER_ADD 1237
#define IDC_FILTER_DELETE 1236
#define IDC_FILTER_UP 1238
#define IDC_FILTER_DOWN 1239
#define IDS_FILTER_HELP 1000
#define IDS_FILTER_V10_TITLE 3999
#define IDS_ADD_ACTION_TIP 4250
#define IDS_DELETE_ACTION_TIP 4252
#define IDS_MOVE_ACTION_UP_TIP 4253
#define IDS_MOVE_ACTION_DOWN_TIP 4254
// Effects > Fade/Size...: the six transitions of an object, and the small
// dialogs that set a fade's, size's or zoom's key frames.
#define IDD_FADE_SIZE 4526
#define IDC_FS_FADE_IN 1702
#define IDC_FS_GROW 1703
#define IDC_FS_ZOOM_IN 1704
#define IDC_FS_FADE_OUT 1705
#define IDC_FS_SHRINK 1706
#define IDC_FS_ZOOM_OUT 1707
#define IDC_FS_EDIT_FADE_IN 1708
#define IDC_FS_EDIT_GROW 1709
#define IDC_FS_EDIT_ZOOM_IN 1710
#define IDC_FS_EDIT_FADE_OUT 1711
#define IDC_FS_EDIT_SHRINK 1713
#define IDC_FS_EDIT_ZOOM_OUT 1715
#define IDC_FS_HELP 1674
#define IDD_FADE_IN 473
#define IDD_ZOOM_EFFECT 4358
#define IDC_TRANSITION_SPIN 1378
#define IDC_TRANSITION_FRAMES 1385
#define IDC_TRANSITION_ADD_FRAMES 1387
#define IDC_ZOOM_PERCENT 1504
#define IDS_NOT_WITH_SIZE_TRANSITION 2819
#define IDS_EDIT_EFFECT_TIP 2806
#define IDS_FADE_SIZE_HELP 4530
// Effects > Spin/Rotate...: an object's spin and rotation, and the dialogs
// that set each one's direction, degrees and key frames.
#define IDD_ROTATE_SPIN 4528
#define IDC_RS_ROTATE 1702
#define IDC_RS_SPIN 1703
#define IDC_RS_EDIT_ROTATE 1708
#define IDC_RS_EDIT_SPIN 1709
#define IDC_RS_HELP 1674
#define IDS_ROTATE_SPIN_HELP 4529
#define IDD_ROTATE_EFFECT 4371
#define IDD_SPIN_EFFECT 4372
#define IDC_EFFECT_DIRECTION_0 1528
#define IDC_EFFECT_DIRECTION_1 1527
#define IDC_EFFECT_DEGREES 1529
#define IDC_EFFECT_DEGREES_SPIN 1530
#define IDC_ROTATE_INITIAL 1549
#define IDC_ROTATE_FINAL 1550
#define IDC_ROTATE_ALL 1551
#define IDC_ROTATE_INITIAL_COUNT 1552
#define IDC_ROTATE_INITIAL_SPIN 1553
#define IDC_ROTATE_FINAL_COUNT 1554
#define IDC_ROTATE_FINAL_SPIN 1556
// The quick effect commands' dialog titles.
#define IDS_QUICK_FADE_IN_TITLE 2338
#define IDS_QUICK_FADE_OUT_TITLE 2339
#define IDS_QUICK_GROW_TITLE 2340
#define IDS_QUICK_SHRINK_TITLE 2341
#define IDS_QUICK_ZOOM_IN_TITLE 2518
#define IDS_QUICK_ZOOM_OUT_TITLE 2521
// Effects > Motion Script...: the object's one motion script, chosen from the
// letter-by-letter kinds or the ActionScript 3 scripts, with its grid and the
// previewed movie.
#define IDD_MOTION_SCRIPT 4380
#define IDC_MS_KIND 30035
#define IDC_MS_LIST 1698
#define IDC_MS_GRID 1645
#define IDC_MS_BROWSER 1024
#define IDC_MS_EXAMPLES 1548
#define IDC_MS_HELP 1674
#define IDC_MS_REPLAY 1596
#define IDC_MS_PREVIEW_ALL 1748
#define IDC_MS_DEFAULT 1182
#define IDC_MS_CPU_NOTE 1867
#define IDC_MS_TUTORIAL 1865
#define IDC_MS_TUTORIAL_NOTE 30193
#define IDS_MS_NO_EFFECT 791
#define IDS_MS_KIND_AS1 21113
#define IDS_MS_KIND_AS3 21114
#define IDS_MS_NOT_WITH_TRANSITIONS 2820
#define IDS_MOTION_SCRIPT_HELP 4531
#define IDS_MS_NOT_FOR_KIND 2583
// The Wizards style's effect wizards: the motion-script chooser with the
// text (font, size, style, script, spacing, colour) or the image file and
// transparency of the object each creates.
#define IDD_MOTION_SCRIPT_TEXT 4662
#define IDD_MOTION_SCRIPT_IMAGE 4664
#define IDC_MSW_FACE 1071
#define IDC_MSW_SIZE 1073
#define IDC_MSW_UNIT 1755
#define IDC_MSW_BOLD 1773
#define IDC_MSW_ITALIC 1774
#define IDC_MSW_SCRIPT 1637
#define IDC_MSW_SPACING 1119
#define IDC_MSW_COLOR 1458
#define IDC_MSW_TEXT 1957
#define IDC_MSW_PATH 1154
#define IDC_MSW_BROWSE 1155
#define IDC_MSW_TRANSPARENCY 400
#define IDS_TEXT_MOTION_SCRIPT_HELP 1018
#define IDS_IMAGE_MOTION_SCRIPT_HELP 1019
#define IDS_MSW_EMPTY_TEXT 2175
#define IDS_MSW_DEFAULT_TEXT 2776
#define IDS_MSW_SELECT_IMAGE_FILE 3539
#define IDS_MSW_TEXT_COLOR_TIP 3542
#define IDS_MSW_BOLD_TIP 3543
#define IDS_MSW_ITALIC_TIP 3544
// The schedule of a filter value over the effect's frames, dragged point by point.
#define IDD_SPREAD_PARM 4658
#define IDC_SPREAD_CANVAS 1946
#define IDC_SPREAD_HELP 1674
#define IDS_SPREAD_FRAMES 3455
#define IDS_SPREAD_HELP 1002
