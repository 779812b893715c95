-- An include inside a rule, an empty include between rules, and LAST forms cut short.
#OUTER $A ;;
%INCLUDE body.krl
  LAST #OUTER;
  LAST #INNER $B
##
%INCLUDE empty.krl
#INNER $C ;; LAST
