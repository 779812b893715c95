@rem The compile script that TOL.BAT calls: %1 is the program's name, %2 the folder of the
@rem programs. The passes find the program's modules in the module list KRLCOMP.TMP.
%2krl_anl s
%2krl_cod s
