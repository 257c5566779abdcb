local t={
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "LoginAwardConfig") .. tostring(key)) end})
return t