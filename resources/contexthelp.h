// The help window a dialog's help button opens, and the help pages' strings
// that belong to no other dialog's resources.
#pragma once
#define IDD_CONTEXT_HELP 4454
#define IDC_HELP_BROWSER 1024
#define IDS_ADD_TO_CANVAS_HELP 883
#define IDS_SWF_SETTINGS_HELP 4476
#define IDS_SWF_SETTINGS_BASIC_HELP 4490
#define IDS_IMPORT_SWF_SHAPES_HELP 4496
#define IDS_HTML5_PROBLEMS_HELP 6202
