{ USEPASU: the common part of the user-procedure unit: OBJTXT, the text of an atom, and
  USE_MSIZE, which receives the common memory size of the "/M" option (it does nothing
  here). A program that calls #CALL_PAS n supplies its own USEPASU beside its source, with
  these two and its procedures USE_n, which the compiler then finds first. }
UNIT USEPASU;

INTERFACE

USES DEFINE;

{ For an atom of type 5, 6, 7, 9 or 10: its text into CHARS (room for 256 bytes) followed by
  a zero byte, its length in L and, when COPY is set, in TEXT; TRUE. FALSE and an empty text
  for anything else. }
FUNCTION OBJTXT(OBJ: A; VAR CHARS; VAR L: INTEGER; COPY: BOOLEAN; VAR TEXT: STRING): BOOLEAN;
PROCEDURE USE_MSIZE(A1, A2, A3: A; VAR REZ: A); CDECL;

IMPLEMENTATION

FUNCTION KROLT_OBJTXT(OBJ: A; CHARS: POINTER; VAR L: LONGINT): LONGINT; CDECL;
  EXTERNAL KROLTLIB NAME 'krolt_objtxt';
PROCEDURE KROLT_SET_MEMORY_SIZE_HOOK(HOOK: POINTER); CDECL;
  EXTERNAL KROLTLIB NAME 'krolt_set_memory_size_hook';

FUNCTION OBJTXT(OBJ: A; VAR CHARS; VAR L: INTEGER; COPY: BOOLEAN; VAR TEXT: STRING): BOOLEAN;
VAR N: LONGINT; BYTES: ARRAY[0..255] OF CHAR ABSOLUTE CHARS; I: INTEGER;
BEGIN
  OBJTXT := KROLT_OBJTXT(OBJ, @CHARS, N) <> 0;
  L := N;
  TEXT := '';
  IF COPY THEN
    FOR I := 0 TO N - 1 DO TEXT := TEXT + BYTES[I];
END;

PROCEDURE USE_MSIZE(A1, A2, A3: A; VAR REZ: A); CDECL;
BEGIN
END;

BEGIN
  KROLT_SET_MEMORY_SIZE_HOOK(@USE_MSIZE);
END.
