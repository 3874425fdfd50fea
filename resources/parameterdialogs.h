// The dialogs that name a typed parameter and the text passed to a placed SWF
// movie.
#pragma once
#define IDD_PASS_PARAMETERS 37100
#define IDD_PARAMETER_NAME 4884
#define IDD_NUMBER_PARAMETER 4882
#define IDC_PASS_PARAMETERS_TEXT 30320
#define IDC_PARAMETER_NAME 30321
#define IDC_PARAMETER_DESCRIPTION 30322
#define IDC_PARAMETER_MIN 30323
#define IDC_PARAMETER_MAX 30324
#define IDS_MAX_NOT_NUMBER 2765
#define IDS_MIN_NOT_NUMBER 2769
#define IDS_PARAMETERS_START_WITH_QUESTION 3655
// Posted by the property panel's "Parameters passed" row.
#define ID_SWF_PARAMETERS_PASSED 6048
