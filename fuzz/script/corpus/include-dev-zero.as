#include "/dev/zero"
trace(1);
