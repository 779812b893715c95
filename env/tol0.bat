@rem The compile script that TOL.BAT calls: %1 is the program's name, %2 the folder of the
@rem programs. The passes find the program's modules in the module list KRLCOMP.TMP; the
@rem Pascal compiler, found on PATH, builds the program tolp in the current folder with the
@rem run-time units and the options file in the programs' folder pascal. The first step that
@rem fails stops the script.
%2krl_anl s
%2krl_cod s
fpc @%2pascal/krolt.cfg tolp.pas
