local t={
		['50051'] = {
		['id'] = 50051,
		['monsterId'] = 5005,
		['stage'] = 1,
		['name'] = "",
		['icon'] = "ui/resource/cards/card5005.png",
		['headIcon'] = "ui/resource/headitem/head5005.png",
		['skillNamePath'] = "",
		['attBreak'] = 0,
		['hpBreak'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MonsterStageConfig") .. tostring(key)) end})
return t