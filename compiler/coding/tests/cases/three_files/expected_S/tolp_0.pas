
module mod_0;
#include "rtlib.inc" 
