local t={
		['4003'] = {
		['id'] = 4003,
		['star'] = 1,
		['att'] = 0,
		['hp'] = 0,
		['defense'] = 0,
		['crit'] = 0,
		['critHarm'] = 0,
		['hard'] = 0,
		['hitting'] = 0,
		['dodge'] = 0,
		['penetration'] = 0,
		['block'] = 0,
		['fight'] = 0,
		['attGrow'] = 0,
		['hpGrow'] = 0,
		['attRefine'] = 0,
		['hpRefine'] = 0,
		['ownExp'] = 0,
		['badge'] = 0,
		['show'] = 0,
		['giftShow'] = "",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MonsterConfig") .. tostring(key)) end})
return t