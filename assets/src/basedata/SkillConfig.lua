local t={
		['601006'] = {
		['id'] = 601006,
		['intro'] = "",
		['preAction'] = "",
		['startAction'] = "",
		['traceAction'] = "",
		['hitAction'] = "",
		['startEffect'] = "",
		['traceEffect'] = "",
		['hitEffect'] = "",
		['startEffectAction'] = "",
		['traceEffectAction'] = "",
		['hitEffectAction'] = "",
		['traceEffectType'] = 0,
		['bigSkillEffect'] = "",
		['startSound'] = 0,
		['traceSound'] = 0,
		['hitSound'] = 0,
		['fightBuffId'] = "",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "SkillConfig") .. tostring(key)) end})
return t