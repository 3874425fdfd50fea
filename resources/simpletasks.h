// The task choosers of "Simple Task Assistant...".
#pragma once
#define IDD_SIMPLE_TASKS 4628
#define IDD_SIMPLE_TASKS_JQUERY 4845
#define IDC_TASK_FIRST 1881
