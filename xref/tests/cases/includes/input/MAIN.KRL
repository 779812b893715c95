-- The main file begins with an include; the included file is named in another case.
%INCLUDE words.krl
#START
  $TEXT := #READ_WORDS('input.txt');
  $N := #LEN($TEXT);
  #SHOW($TEXT, $N)
##
%INCLUDE Show.krl
