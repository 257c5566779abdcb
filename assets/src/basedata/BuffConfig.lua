local t={
		['2600911'] = {
		['id'] = 2600911,
		['keyValues'] = "",
		['effectsId'] = 0,
		['text'] = "",
		['showNum'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "BuffConfig") .. tostring(key)) end})
return t