#ONE $X / RETURN $X / ##
