local t={
		['1'] = {
		['id'] = 1,
		['name'] = "训练师冠军",
		['intro'] = "训练师大赛冠军获得",
		['icon'] = "",
	};
		['2'] = {
		['id'] = 2,
		['name'] = "王者之王",
		['intro'] = "王者争霸冠军获得",
		['icon'] = "",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TitleConfig") .. tostring(key)) end})
return t