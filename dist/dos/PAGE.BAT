MORE < %1
