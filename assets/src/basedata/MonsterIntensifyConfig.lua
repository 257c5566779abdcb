local t={
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MonsterIntensifyConfig") .. tostring(key)) end})
return t