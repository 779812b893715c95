-- Only the main rule: no rule table, an empty module unit.
#MAIN
  PRINT 'it''s';
  RETURN NULL
##
