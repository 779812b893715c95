-- Three source files: the main file and two included ones, one module unit each.
#MAIN
  #ONE(a);
  #TWO(b)
##
%INCLUDE one.krl
%INCLUDE two.krl
