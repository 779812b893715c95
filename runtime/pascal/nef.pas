{ NEF: the program frame of a compiled KROLT program. PROLOG reads the command line and
  opens the object memory and the print file, EPILOG closes them; ER reports a run-time
  error in the print file. Pascal's Output and the print file OUT write through the run-time
  library's screen and print streams, so PRINT, WRITELN and the library's own output come
  out in one order and the print file has one writer. A Pascal run-time error ends the
  program through the run-time library's exit handler: its framed report and exit code 5.
  D is the trace procedure that a build with the symbol XX calls; it does nothing. }
UNIT NEF;

INTERFACE

USES DEFINE;

VAR
  { The print file; written only when the print destination is not the screen. }
  OUT: TEXT;

PROCEDURE PROLOG;
PROCEDURE EPILOG;
PROCEDURE ER(N: LONGINT); CDECL; EXTERNAL KROLTLIB NAME 'krolt_er';
{ True when the print destination is the screen. }
FUNCTION out_screen: BOOLEAN;
PROCEDURE D(RULE: LONGINT; WHERE: LONGINT);

IMPLEMENTATION

PROCEDURE KROLT_UNIT_STARTUP; CDECL; EXTERNAL KROLTLIB NAME 'krolt_unit_startup';
PROCEDURE KROLT_PROLOG(COUNT: LONGINT; VALUES: PPCHAR); CDECL;
  EXTERNAL KROLTLIB NAME 'krolt_prolog';
PROCEDURE KROLT_EPILOG; CDECL; EXTERNAL KROLTLIB NAME 'krolt_epilog';
PROCEDURE KROLT_HALT(CODE: LONGINT); CDECL; EXTERNAL KROLTLIB NAME 'krolt_halt';
FUNCTION KROLT_OUT_SCREEN: LONGINT; CDECL; EXTERNAL KROLTLIB NAME 'krolt_out_screen';
PROCEDURE KROLT_SCREEN_WRITE(BYTES: POINTER; L: LONGINT); CDECL;
  EXTERNAL KROLTLIB NAME 'krolt_screen_write';
PROCEDURE KROLT_PRINT_WRITE(BYTES: POINTER; L: LONGINT); CDECL;
  EXTERNAL KROLTLIB NAME 'krolt_print_write';

VAR
  PASCALEXIT: POINTER;

PROCEDURE PROLOG;
BEGIN
  KROLT_PROLOG(ARGC, ARGV);
END;

PROCEDURE EPILOG;
BEGIN
  KROLT_EPILOG;
END;

FUNCTION out_screen: BOOLEAN;
BEGIN
  out_screen := KROLT_OUT_SCREEN <> 0;
END;

PROCEDURE D(RULE: LONGINT; WHERE: LONGINT);
BEGIN
END;

{ Text-file drivers: what a WRITE or WRITELN put into the buffer goes on at once. }
PROCEDURE SCREENIO(VAR T: TEXTREC);
BEGIN
  IF T.BUFPOS > 0 THEN KROLT_SCREEN_WRITE(T.BUFPTR, T.BUFPOS);
  T.BUFPOS := 0;
END;

PROCEDURE PRINTIO(VAR T: TEXTREC);
BEGIN
  IF T.BUFPOS > 0 THEN KROLT_PRINT_WRITE(T.BUFPTR, T.BUFPOS);
  T.BUFPOS := 0;
END;

PROCEDURE DEVICECLOSE(VAR T: TEXTREC);
BEGIN
  T.MODE := FMCLOSED;
END;

PROCEDURE PRINTOPEN(VAR T: TEXTREC);
BEGIN
  T.INOUTFUNC := @PRINTIO;
  T.FLUSHFUNC := @PRINTIO;
  T.CLOSEFUNC := @DEVICECLOSE;
END;

{ A Pascal run-time error or a halt with a non-zero code: the run-time library's exit
  handler reports it and ends the program. }
PROCEDURE KROLTEXIT;
BEGIN
  EXITPROC := PASCALEXIT;
  IF EXITCODE <> 0 THEN
  BEGIN
    ERRORADDR := NIL;
    KROLT_HALT(EXITCODE);
  END;
END;

BEGIN
  KROLT_UNIT_STARTUP;
  PASCALEXIT := EXITPROC;
  EXITPROC := @KROLTEXIT;
  WITH TEXTREC(OUTPUT) DO
  BEGIN
    BUFPOS := 0;
    INOUTFUNC := @SCREENIO;
    FLUSHFUNC := @SCREENIO;
    CLOSEFUNC := @DEVICECLOSE;
  END;
  ASSIGN(OUT, '');
  TEXTREC(OUT).OPENFUNC := @PRINTOPEN;
  REWRITE(OUT);
END.
