trace(1);
/* never closed
trace(2);
