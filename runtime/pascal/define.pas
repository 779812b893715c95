{ DEFINE: the types and constants of the run-time library that compiled KROLT programs
  share: the object reference A, the variant place V, the descriptor layouts and the
  memory view MPD over them, the cursor PTR, the text buffer BL80 and the descriptor type
  and cursor kind constants. The records are laid out byte for byte as the object memory
  holds them. }
UNIT DEFINE;

INTERFACE

{$LINKLIB c}

CONST
  { The shared run-time library that every external operation comes from. }
  KROLTLIB = 'krolt_rt';

  NULL = 0;

  { DTYPE, byte 0 of every descriptor. }
  LISTMAIN = 1;
  LISTFRAGMENT = 2;
  TREEMAIN = 3;
  TREEFRAGMENT = 4;
  ATOM = 5;
  IDATOM = 6;
  KEYWORD = 7;
  NUMBER = 8;
  TATOM = 9;
  FATOM = 10;
  VARDESC = 11;
  IDVARDESC = 12;
  NUMVARDESC = 13;
  RESVARDESC = 14;
  RULEDESC = 15;
  SPECDESC = 18;

  { Cursor kinds (PTRTYPE). }
  PTRLIST = 0;
  PTRTREE = 1;
  PACKEDLIST = 2;

TYPE
  { An object reference: NULL, an S-address (low byte $FF) or an A-value. }
  A = LONGWORD;

  DESCRIPTORTYPE = BYTE;

  { The variant place of variables, work places and constants. }
  V = RECORD
    CASE INTEGER OF
      0: (SA: A);
      1: (NU: LONGINT);
      2: (BO: BOOLEAN);
  END;

  { List head, 40 bytes. }
  SMLDESCR = PACKED RECORD
    DTYPE: DESCRIPTORTYPE;
    FLAGS: BYTE;
    RESERVED: BYTE;
    ELNUM: BYTE;
    TOTALELNUM: LONGINT;
    NAME: A;
    ELT: ARRAY[1..5] OF A;
    LASTFRAGMENT: A;
    NEXT: A;
  END;

  { List continuation block, 40 bytes. }
  SLFDESCR = PACKED RECORD
    DTYPE: DESCRIPTORTYPE;
    FLAGS: BYTE;
    ELNUM: BYTE;
    RESERVED: BYTE;
    ELT: ARRAY[1..8] OF A;
    NEXT: A;
  END;

  ARCREC = PACKED RECORD
    SELECTOR: A;
    VALUE: A;
  END;

  { Tree head, 40 bytes. }
  SMTDESCR = PACKED RECORD
    DTYPE: DESCRIPTORTYPE;
    FLAGS: BYTE;
    ARCNUM: BYTE;
    RESERVED: BYTE;
    TOTALARCNUM: LONGINT;
    NAME: A;
    ARCS: ARRAY[1..3] OF ARCREC;
    NEXT: A;
  END;

  { Tree continuation block, 40 bytes. }
  STFDESCR = PACKED RECORD
    DTYPE: DESCRIPTORTYPE;
    FLAGS: BYTE;
    ARCNUM: BYTE;
    RESERVED: BYTE;
    ARCS: ARRAY[1..4] OF ARCREC;
    NEXT: A;
  END;

  { 8-byte descriptor of an atom, a variable name or a special value (NAME), or of a
    number (VAL). }
  SADESCR = PACKED RECORD
    DTYPE: DESCRIPTORTYPE;
    FLAGS: BYTE;
    POS: WORD;
    CASE INTEGER OF
      0: (NAME: A);
      1: (VAL: LONGINT);
  END;
  SNDESCR = SADESCR;

  { 16-byte rule-name descriptor. }
  SRDESCR = PACKED RECORD
    DTYPE: DESCRIPTORTYPE;
    FLAGS: BYTE;
    POS: WORD;
    NAME: A;
    RESERVED: ARRAY[1..2] OF LONGWORD;
  END;

  SMLDPTR = ^SMLDESCR;
  SLFDPTR = ^SLFDESCR;
  SMTDPTR = ^SMTDESCR;
  STFDPTR = ^STFDESCR;
  SADPTR = ^SADESCR;
  SNDPTR = ^SNDESCR;
  SRDPTR = ^SRDESCR;

  { The memory address of a descriptor, valid until the next object-memory operation;
    SA is the plain address. }
  MPD = RECORD
    CASE INTEGER OF
      0: (SA: PTRUINT);
      1: (SMLD: SMLDPTR);
      2: (SMLF: SLFDPTR);
      3: (SMTD: SMTDPTR);
      4: (SMTF: STFDPTR);
      5: (SAD: SADPTR);
      6: (SND: SNDPTR);
      7: (SRD: SRDPTR);
  END;

  { A cursor over a list, the arcs of a tree or packed call arguments (PLISTELT). }
  PTR = PACKED RECORD
    PTRTYPE: BYTE;
    NEL: BYTE;
    PLISTSIZE: BYTE;
    PTRRESERVED: BYTE;
    CASE INTEGER OF
      0: (CEL: A;
          ARC: A;
          CURFRAGMENT: A;
          PTRBASE: A);
      1: (PLISTELT: ARRAY[1..4] OF A);
  END;

  BL80 = ARRAY[1..80] OF BYTE;

IMPLEMENTATION

END.
