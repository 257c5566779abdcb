local t={
		['1'] = {
		['id'] = 1,
		['level'] = 0,
		['starLevel'] = 4,
		['needExp'] = 80,
	};
		['2'] = {
		['id'] = 2,
		['level'] = 1,
		['starLevel'] = 4,
		['needExp'] = 160,
	};
		['3'] = {
		['id'] = 3,
		['level'] = 2,
		['starLevel'] = 4,
		['needExp'] = 240,
	};
		['4'] = {
		['id'] = 4,
		['level'] = 3,
		['starLevel'] = 4,
		['needExp'] = 320,
	};
		['5'] = {
		['id'] = 5,
		['level'] = 4,
		['starLevel'] = 4,
		['needExp'] = 400,
	};
		['6'] = {
		['id'] = 6,
		['level'] = 5,
		['starLevel'] = 4,
		['needExp'] = 480,
	};
		['7'] = {
		['id'] = 7,
		['level'] = 6,
		['starLevel'] = 4,
		['needExp'] = 560,
	};
		['8'] = {
		['id'] = 8,
		['level'] = 7,
		['starLevel'] = 4,
		['needExp'] = 640,
	};
		['9'] = {
		['id'] = 9,
		['level'] = 8,
		['starLevel'] = 4,
		['needExp'] = 720,
	};
		['10'] = {
		['id'] = 10,
		['level'] = 9,
		['starLevel'] = 4,
		['needExp'] = 800,
	};
		['11'] = {
		['id'] = 11,
		['level'] = 10,
		['starLevel'] = 4,
		['needExp'] = 880,
	};
		['12'] = {
		['id'] = 12,
		['level'] = 11,
		['starLevel'] = 4,
		['needExp'] = 960,
	};
		['13'] = {
		['id'] = 13,
		['level'] = 12,
		['starLevel'] = 4,
		['needExp'] = 1040,
	};
		['14'] = {
		['id'] = 14,
		['level'] = 13,
		['starLevel'] = 4,
		['needExp'] = 1120,
	};
		['15'] = {
		['id'] = 15,
		['level'] = 14,
		['starLevel'] = 4,
		['needExp'] = 1200,
	};
		['16'] = {
		['id'] = 16,
		['level'] = 15,
		['starLevel'] = 4,
		['needExp'] = 1280,
	};
		['17'] = {
		['id'] = 17,
		['level'] = 16,
		['starLevel'] = 4,
		['needExp'] = 1360,
	};
		['18'] = {
		['id'] = 18,
		['level'] = 17,
		['starLevel'] = 4,
		['needExp'] = 1440,
	};
		['19'] = {
		['id'] = 19,
		['level'] = 18,
		['starLevel'] = 4,
		['needExp'] = 1520,
	};
		['20'] = {
		['id'] = 20,
		['level'] = 19,
		['starLevel'] = 4,
		['needExp'] = 1600,
	};
		['21'] = {
		['id'] = 21,
		['level'] = 20,
		['starLevel'] = 4,
		['needExp'] = 1680,
	};
		['22'] = {
		['id'] = 22,
		['level'] = 21,
		['starLevel'] = 4,
		['needExp'] = 1760,
	};
		['23'] = {
		['id'] = 23,
		['level'] = 22,
		['starLevel'] = 4,
		['needExp'] = 1840,
	};
		['24'] = {
		['id'] = 24,
		['level'] = 23,
		['starLevel'] = 4,
		['needExp'] = 1920,
	};
		['25'] = {
		['id'] = 25,
		['level'] = 24,
		['starLevel'] = 4,
		['needExp'] = 2000,
	};
		['26'] = {
		['id'] = 26,
		['level'] = 25,
		['starLevel'] = 4,
		['needExp'] = 2080,
	};
		['27'] = {
		['id'] = 27,
		['level'] = 26,
		['starLevel'] = 4,
		['needExp'] = 2160,
	};
		['28'] = {
		['id'] = 28,
		['level'] = 27,
		['starLevel'] = 4,
		['needExp'] = 2240,
	};
		['29'] = {
		['id'] = 29,
		['level'] = 28,
		['starLevel'] = 4,
		['needExp'] = 2320,
	};
		['30'] = {
		['id'] = 30,
		['level'] = 29,
		['starLevel'] = 4,
		['needExp'] = 2400,
	};
		['31'] = {
		['id'] = 31,
		['level'] = 30,
		['starLevel'] = 4,
		['needExp'] = 2480,
	};
		['32'] = {
		['id'] = 32,
		['level'] = 31,
		['starLevel'] = 4,
		['needExp'] = 2560,
	};
		['33'] = {
		['id'] = 33,
		['level'] = 32,
		['starLevel'] = 4,
		['needExp'] = 2640,
	};
		['34'] = {
		['id'] = 34,
		['level'] = 33,
		['starLevel'] = 4,
		['needExp'] = 2720,
	};
		['35'] = {
		['id'] = 35,
		['level'] = 34,
		['starLevel'] = 4,
		['needExp'] = 2800,
	};
		['36'] = {
		['id'] = 36,
		['level'] = 35,
		['starLevel'] = 4,
		['needExp'] = 2880,
	};
		['37'] = {
		['id'] = 37,
		['level'] = 36,
		['starLevel'] = 4,
		['needExp'] = 2960,
	};
		['38'] = {
		['id'] = 38,
		['level'] = 37,
		['starLevel'] = 4,
		['needExp'] = 3040,
	};
		['39'] = {
		['id'] = 39,
		['level'] = 38,
		['starLevel'] = 4,
		['needExp'] = 3120,
	};
		['40'] = {
		['id'] = 40,
		['level'] = 39,
		['starLevel'] = 4,
		['needExp'] = 3200,
	};
		['41'] = {
		['id'] = 41,
		['level'] = 40,
		['starLevel'] = 4,
		['needExp'] = 3280,
	};
		['42'] = {
		['id'] = 42,
		['level'] = 41,
		['starLevel'] = 4,
		['needExp'] = 3360,
	};
		['43'] = {
		['id'] = 43,
		['level'] = 42,
		['starLevel'] = 4,
		['needExp'] = 3440,
	};
		['44'] = {
		['id'] = 44,
		['level'] = 43,
		['starLevel'] = 4,
		['needExp'] = 3520,
	};
		['45'] = {
		['id'] = 45,
		['level'] = 44,
		['starLevel'] = 4,
		['needExp'] = 3600,
	};
		['46'] = {
		['id'] = 46,
		['level'] = 45,
		['starLevel'] = 4,
		['needExp'] = 3680,
	};
		['47'] = {
		['id'] = 47,
		['level'] = 46,
		['starLevel'] = 4,
		['needExp'] = 3760,
	};
		['48'] = {
		['id'] = 48,
		['level'] = 47,
		['starLevel'] = 4,
		['needExp'] = 3840,
	};
		['49'] = {
		['id'] = 49,
		['level'] = 48,
		['starLevel'] = 4,
		['needExp'] = 3920,
	};
		['50'] = {
		['id'] = 50,
		['level'] = 49,
		['starLevel'] = 4,
		['needExp'] = 4000,
	};
		['51'] = {
		['id'] = 51,
		['level'] = 50,
		['starLevel'] = 4,
		['needExp'] = 4080,
	};
		['52'] = {
		['id'] = 52,
		['level'] = 51,
		['starLevel'] = 4,
		['needExp'] = 4160,
	};
		['53'] = {
		['id'] = 53,
		['level'] = 52,
		['starLevel'] = 4,
		['needExp'] = 4240,
	};
		['54'] = {
		['id'] = 54,
		['level'] = 53,
		['starLevel'] = 4,
		['needExp'] = 4320,
	};
		['55'] = {
		['id'] = 55,
		['level'] = 54,
		['starLevel'] = 4,
		['needExp'] = 4400,
	};
		['56'] = {
		['id'] = 56,
		['level'] = 55,
		['starLevel'] = 4,
		['needExp'] = 4480,
	};
		['57'] = {
		['id'] = 57,
		['level'] = 56,
		['starLevel'] = 4,
		['needExp'] = 4560,
	};
		['58'] = {
		['id'] = 58,
		['level'] = 57,
		['starLevel'] = 4,
		['needExp'] = 4640,
	};
		['59'] = {
		['id'] = 59,
		['level'] = 58,
		['starLevel'] = 4,
		['needExp'] = 4720,
	};
		['60'] = {
		['id'] = 60,
		['level'] = 59,
		['starLevel'] = 4,
		['needExp'] = 4800,
	};
		['61'] = {
		['id'] = 61,
		['level'] = 60,
		['starLevel'] = 4,
		['needExp'] = 4880,
	};
		['62'] = {
		['id'] = 62,
		['level'] = 61,
		['starLevel'] = 4,
		['needExp'] = 4960,
	};
		['63'] = {
		['id'] = 63,
		['level'] = 62,
		['starLevel'] = 4,
		['needExp'] = 5040,
	};
		['64'] = {
		['id'] = 64,
		['level'] = 63,
		['starLevel'] = 4,
		['needExp'] = 5120,
	};
		['65'] = {
		['id'] = 65,
		['level'] = 64,
		['starLevel'] = 4,
		['needExp'] = 5200,
	};
		['66'] = {
		['id'] = 66,
		['level'] = 65,
		['starLevel'] = 4,
		['needExp'] = 5280,
	};
		['67'] = {
		['id'] = 67,
		['level'] = 66,
		['starLevel'] = 4,
		['needExp'] = 5360,
	};
		['68'] = {
		['id'] = 68,
		['level'] = 67,
		['starLevel'] = 4,
		['needExp'] = 5440,
	};
		['69'] = {
		['id'] = 69,
		['level'] = 68,
		['starLevel'] = 4,
		['needExp'] = 5520,
	};
		['70'] = {
		['id'] = 70,
		['level'] = 69,
		['starLevel'] = 4,
		['needExp'] = 5600,
	};
		['71'] = {
		['id'] = 71,
		['level'] = 70,
		['starLevel'] = 4,
		['needExp'] = 5680,
	};
		['72'] = {
		['id'] = 72,
		['level'] = 71,
		['starLevel'] = 4,
		['needExp'] = 5760,
	};
		['73'] = {
		['id'] = 73,
		['level'] = 72,
		['starLevel'] = 4,
		['needExp'] = 5840,
	};
		['74'] = {
		['id'] = 74,
		['level'] = 73,
		['starLevel'] = 4,
		['needExp'] = 5920,
	};
		['75'] = {
		['id'] = 75,
		['level'] = 74,
		['starLevel'] = 4,
		['needExp'] = 6000,
	};
		['76'] = {
		['id'] = 76,
		['level'] = 75,
		['starLevel'] = 4,
		['needExp'] = 6080,
	};
		['77'] = {
		['id'] = 77,
		['level'] = 76,
		['starLevel'] = 4,
		['needExp'] = 6160,
	};
		['78'] = {
		['id'] = 78,
		['level'] = 77,
		['starLevel'] = 4,
		['needExp'] = 6240,
	};
		['79'] = {
		['id'] = 79,
		['level'] = 78,
		['starLevel'] = 4,
		['needExp'] = 6320,
	};
		['80'] = {
		['id'] = 80,
		['level'] = 79,
		['starLevel'] = 4,
		['needExp'] = 6400,
	};
		['81'] = {
		['id'] = 81,
		['level'] = 80,
		['starLevel'] = 4,
		['needExp'] = 6480,
	};
		['82'] = {
		['id'] = 82,
		['level'] = 81,
		['starLevel'] = 4,
		['needExp'] = 6560,
	};
		['83'] = {
		['id'] = 83,
		['level'] = 82,
		['starLevel'] = 4,
		['needExp'] = 6640,
	};
		['84'] = {
		['id'] = 84,
		['level'] = 83,
		['starLevel'] = 4,
		['needExp'] = 6720,
	};
		['85'] = {
		['id'] = 85,
		['level'] = 84,
		['starLevel'] = 4,
		['needExp'] = 6800,
	};
		['86'] = {
		['id'] = 86,
		['level'] = 85,
		['starLevel'] = 4,
		['needExp'] = 6880,
	};
		['87'] = {
		['id'] = 87,
		['level'] = 86,
		['starLevel'] = 4,
		['needExp'] = 6960,
	};
		['88'] = {
		['id'] = 88,
		['level'] = 87,
		['starLevel'] = 4,
		['needExp'] = 7040,
	};
		['89'] = {
		['id'] = 89,
		['level'] = 88,
		['starLevel'] = 4,
		['needExp'] = 7120,
	};
		['90'] = {
		['id'] = 90,
		['level'] = 89,
		['starLevel'] = 4,
		['needExp'] = 7200,
	};
		['91'] = {
		['id'] = 91,
		['level'] = 90,
		['starLevel'] = 4,
		['needExp'] = 7280,
	};
		['92'] = {
		['id'] = 92,
		['level'] = 91,
		['starLevel'] = 4,
		['needExp'] = 7360,
	};
		['93'] = {
		['id'] = 93,
		['level'] = 92,
		['starLevel'] = 4,
		['needExp'] = 7440,
	};
		['94'] = {
		['id'] = 94,
		['level'] = 93,
		['starLevel'] = 4,
		['needExp'] = 7520,
	};
		['95'] = {
		['id'] = 95,
		['level'] = 94,
		['starLevel'] = 4,
		['needExp'] = 7600,
	};
		['96'] = {
		['id'] = 96,
		['level'] = 95,
		['starLevel'] = 4,
		['needExp'] = 7680,
	};
		['97'] = {
		['id'] = 97,
		['level'] = 96,
		['starLevel'] = 4,
		['needExp'] = 7760,
	};
		['98'] = {
		['id'] = 98,
		['level'] = 97,
		['starLevel'] = 4,
		['needExp'] = 7840,
	};
		['99'] = {
		['id'] = 99,
		['level'] = 98,
		['starLevel'] = 4,
		['needExp'] = 7920,
	};
		['100'] = {
		['id'] = 100,
		['level'] = 99,
		['starLevel'] = 4,
		['needExp'] = 8000,
	};
		['101'] = {
		['id'] = 101,
		['level'] = 100,
		['starLevel'] = 4,
		['needExp'] = 8080,
	};
		['102'] = {
		['id'] = 102,
		['level'] = 101,
		['starLevel'] = 4,
		['needExp'] = 8160,
	};
		['103'] = {
		['id'] = 103,
		['level'] = 102,
		['starLevel'] = 4,
		['needExp'] = 8240,
	};
		['104'] = {
		['id'] = 104,
		['level'] = 103,
		['starLevel'] = 4,
		['needExp'] = 8320,
	};
		['105'] = {
		['id'] = 105,
		['level'] = 104,
		['starLevel'] = 4,
		['needExp'] = 8400,
	};
		['106'] = {
		['id'] = 106,
		['level'] = 105,
		['starLevel'] = 4,
		['needExp'] = 8480,
	};
		['107'] = {
		['id'] = 107,
		['level'] = 106,
		['starLevel'] = 4,
		['needExp'] = 8560,
	};
		['108'] = {
		['id'] = 108,
		['level'] = 107,
		['starLevel'] = 4,
		['needExp'] = 8640,
	};
		['109'] = {
		['id'] = 109,
		['level'] = 108,
		['starLevel'] = 4,
		['needExp'] = 8720,
	};
		['110'] = {
		['id'] = 110,
		['level'] = 109,
		['starLevel'] = 4,
		['needExp'] = 8800,
	};
		['111'] = {
		['id'] = 111,
		['level'] = 110,
		['starLevel'] = 4,
		['needExp'] = 8880,
	};
		['112'] = {
		['id'] = 112,
		['level'] = 111,
		['starLevel'] = 4,
		['needExp'] = 8960,
	};
		['113'] = {
		['id'] = 113,
		['level'] = 112,
		['starLevel'] = 4,
		['needExp'] = 9040,
	};
		['114'] = {
		['id'] = 114,
		['level'] = 113,
		['starLevel'] = 4,
		['needExp'] = 9120,
	};
		['115'] = {
		['id'] = 115,
		['level'] = 114,
		['starLevel'] = 4,
		['needExp'] = 9200,
	};
		['116'] = {
		['id'] = 116,
		['level'] = 115,
		['starLevel'] = 4,
		['needExp'] = 9280,
	};
		['117'] = {
		['id'] = 117,
		['level'] = 116,
		['starLevel'] = 4,
		['needExp'] = 9360,
	};
		['118'] = {
		['id'] = 118,
		['level'] = 117,
		['starLevel'] = 4,
		['needExp'] = 9440,
	};
		['119'] = {
		['id'] = 119,
		['level'] = 118,
		['starLevel'] = 4,
		['needExp'] = 9520,
	};
		['120'] = {
		['id'] = 120,
		['level'] = 119,
		['starLevel'] = 4,
		['needExp'] = 9600,
	};
		['121'] = {
		['id'] = 121,
		['level'] = 120,
		['starLevel'] = 4,
		['needExp'] = 9680,
	};
		['122'] = {
		['id'] = 122,
		['level'] = 121,
		['starLevel'] = 4,
		['needExp'] = 9760,
	};
		['123'] = {
		['id'] = 123,
		['level'] = 122,
		['starLevel'] = 4,
		['needExp'] = 9840,
	};
		['124'] = {
		['id'] = 124,
		['level'] = 123,
		['starLevel'] = 4,
		['needExp'] = 9920,
	};
		['125'] = {
		['id'] = 125,
		['level'] = 124,
		['starLevel'] = 4,
		['needExp'] = 10000,
	};
		['126'] = {
		['id'] = 126,
		['level'] = 125,
		['starLevel'] = 4,
		['needExp'] = 10080,
	};
		['127'] = {
		['id'] = 127,
		['level'] = 126,
		['starLevel'] = 4,
		['needExp'] = 10160,
	};
		['128'] = {
		['id'] = 128,
		['level'] = 127,
		['starLevel'] = 4,
		['needExp'] = 10240,
	};
		['129'] = {
		['id'] = 129,
		['level'] = 128,
		['starLevel'] = 4,
		['needExp'] = 10320,
	};
		['130'] = {
		['id'] = 130,
		['level'] = 129,
		['starLevel'] = 4,
		['needExp'] = 10400,
	};
		['131'] = {
		['id'] = 131,
		['level'] = 130,
		['starLevel'] = 4,
		['needExp'] = 10480,
	};
		['132'] = {
		['id'] = 132,
		['level'] = 131,
		['starLevel'] = 4,
		['needExp'] = 10560,
	};
		['133'] = {
		['id'] = 133,
		['level'] = 132,
		['starLevel'] = 4,
		['needExp'] = 10640,
	};
		['134'] = {
		['id'] = 134,
		['level'] = 133,
		['starLevel'] = 4,
		['needExp'] = 10720,
	};
		['135'] = {
		['id'] = 135,
		['level'] = 134,
		['starLevel'] = 4,
		['needExp'] = 10800,
	};
		['136'] = {
		['id'] = 136,
		['level'] = 135,
		['starLevel'] = 4,
		['needExp'] = 10880,
	};
		['137'] = {
		['id'] = 137,
		['level'] = 136,
		['starLevel'] = 4,
		['needExp'] = 10960,
	};
		['138'] = {
		['id'] = 138,
		['level'] = 137,
		['starLevel'] = 4,
		['needExp'] = 11040,
	};
		['139'] = {
		['id'] = 139,
		['level'] = 138,
		['starLevel'] = 4,
		['needExp'] = 11120,
	};
		['140'] = {
		['id'] = 140,
		['level'] = 139,
		['starLevel'] = 4,
		['needExp'] = 11200,
	};
		['141'] = {
		['id'] = 141,
		['level'] = 140,
		['starLevel'] = 4,
		['needExp'] = 11280,
	};
		['142'] = {
		['id'] = 142,
		['level'] = 141,
		['starLevel'] = 4,
		['needExp'] = 11360,
	};
		['143'] = {
		['id'] = 143,
		['level'] = 142,
		['starLevel'] = 4,
		['needExp'] = 11440,
	};
		['144'] = {
		['id'] = 144,
		['level'] = 143,
		['starLevel'] = 4,
		['needExp'] = 11520,
	};
		['145'] = {
		['id'] = 145,
		['level'] = 144,
		['starLevel'] = 4,
		['needExp'] = 11600,
	};
		['146'] = {
		['id'] = 146,
		['level'] = 145,
		['starLevel'] = 4,
		['needExp'] = 11680,
	};
		['147'] = {
		['id'] = 147,
		['level'] = 146,
		['starLevel'] = 4,
		['needExp'] = 11760,
	};
		['148'] = {
		['id'] = 148,
		['level'] = 147,
		['starLevel'] = 4,
		['needExp'] = 11840,
	};
		['149'] = {
		['id'] = 149,
		['level'] = 148,
		['starLevel'] = 4,
		['needExp'] = 11920,
	};
		['150'] = {
		['id'] = 150,
		['level'] = 149,
		['starLevel'] = 4,
		['needExp'] = 12000,
	};
		['151'] = {
		['id'] = 151,
		['level'] = 150,
		['starLevel'] = 4,
		['needExp'] = 12080,
	};
		['152'] = {
		['id'] = 152,
		['level'] = 151,
		['starLevel'] = 4,
		['needExp'] = 12160,
	};
		['153'] = {
		['id'] = 153,
		['level'] = 152,
		['starLevel'] = 4,
		['needExp'] = 12240,
	};
		['154'] = {
		['id'] = 154,
		['level'] = 153,
		['starLevel'] = 4,
		['needExp'] = 12320,
	};
		['155'] = {
		['id'] = 155,
		['level'] = 154,
		['starLevel'] = 4,
		['needExp'] = 12400,
	};
		['156'] = {
		['id'] = 156,
		['level'] = 155,
		['starLevel'] = 4,
		['needExp'] = 12480,
	};
		['157'] = {
		['id'] = 157,
		['level'] = 156,
		['starLevel'] = 4,
		['needExp'] = 12560,
	};
		['158'] = {
		['id'] = 158,
		['level'] = 157,
		['starLevel'] = 4,
		['needExp'] = 12640,
	};
		['159'] = {
		['id'] = 159,
		['level'] = 158,
		['starLevel'] = 4,
		['needExp'] = 12720,
	};
		['160'] = {
		['id'] = 160,
		['level'] = 159,
		['starLevel'] = 4,
		['needExp'] = 12800,
	};
		['161'] = {
		['id'] = 161,
		['level'] = 160,
		['starLevel'] = 4,
		['needExp'] = 12880,
	};
		['162'] = {
		['id'] = 162,
		['level'] = 161,
		['starLevel'] = 4,
		['needExp'] = 12960,
	};
		['163'] = {
		['id'] = 163,
		['level'] = 162,
		['starLevel'] = 4,
		['needExp'] = 13040,
	};
		['164'] = {
		['id'] = 164,
		['level'] = 163,
		['starLevel'] = 4,
		['needExp'] = 13120,
	};
		['165'] = {
		['id'] = 165,
		['level'] = 164,
		['starLevel'] = 4,
		['needExp'] = 13200,
	};
		['166'] = {
		['id'] = 166,
		['level'] = 165,
		['starLevel'] = 4,
		['needExp'] = 13280,
	};
		['167'] = {
		['id'] = 167,
		['level'] = 166,
		['starLevel'] = 4,
		['needExp'] = 13360,
	};
		['168'] = {
		['id'] = 168,
		['level'] = 167,
		['starLevel'] = 4,
		['needExp'] = 13440,
	};
		['169'] = {
		['id'] = 169,
		['level'] = 168,
		['starLevel'] = 4,
		['needExp'] = 13520,
	};
		['170'] = {
		['id'] = 170,
		['level'] = 169,
		['starLevel'] = 4,
		['needExp'] = 13600,
	};
		['171'] = {
		['id'] = 171,
		['level'] = 170,
		['starLevel'] = 4,
		['needExp'] = 13680,
	};
		['172'] = {
		['id'] = 172,
		['level'] = 171,
		['starLevel'] = 4,
		['needExp'] = 13760,
	};
		['173'] = {
		['id'] = 173,
		['level'] = 172,
		['starLevel'] = 4,
		['needExp'] = 13840,
	};
		['174'] = {
		['id'] = 174,
		['level'] = 173,
		['starLevel'] = 4,
		['needExp'] = 13920,
	};
		['175'] = {
		['id'] = 175,
		['level'] = 174,
		['starLevel'] = 4,
		['needExp'] = 14000,
	};
		['176'] = {
		['id'] = 176,
		['level'] = 175,
		['starLevel'] = 4,
		['needExp'] = 14080,
	};
		['177'] = {
		['id'] = 177,
		['level'] = 176,
		['starLevel'] = 4,
		['needExp'] = 14160,
	};
		['178'] = {
		['id'] = 178,
		['level'] = 177,
		['starLevel'] = 4,
		['needExp'] = 14240,
	};
		['179'] = {
		['id'] = 179,
		['level'] = 178,
		['starLevel'] = 4,
		['needExp'] = 14320,
	};
		['180'] = {
		['id'] = 180,
		['level'] = 179,
		['starLevel'] = 4,
		['needExp'] = 14400,
	};
		['181'] = {
		['id'] = 181,
		['level'] = 180,
		['starLevel'] = 4,
		['needExp'] = 14480,
	};
		['182'] = {
		['id'] = 182,
		['level'] = 181,
		['starLevel'] = 4,
		['needExp'] = 14560,
	};
		['183'] = {
		['id'] = 183,
		['level'] = 182,
		['starLevel'] = 4,
		['needExp'] = 14640,
	};
		['184'] = {
		['id'] = 184,
		['level'] = 183,
		['starLevel'] = 4,
		['needExp'] = 14720,
	};
		['185'] = {
		['id'] = 185,
		['level'] = 184,
		['starLevel'] = 4,
		['needExp'] = 14800,
	};
		['186'] = {
		['id'] = 186,
		['level'] = 185,
		['starLevel'] = 4,
		['needExp'] = 14880,
	};
		['187'] = {
		['id'] = 187,
		['level'] = 186,
		['starLevel'] = 4,
		['needExp'] = 14960,
	};
		['188'] = {
		['id'] = 188,
		['level'] = 187,
		['starLevel'] = 4,
		['needExp'] = 15040,
	};
		['189'] = {
		['id'] = 189,
		['level'] = 188,
		['starLevel'] = 4,
		['needExp'] = 15120,
	};
		['190'] = {
		['id'] = 190,
		['level'] = 189,
		['starLevel'] = 4,
		['needExp'] = 15200,
	};
		['191'] = {
		['id'] = 191,
		['level'] = 190,
		['starLevel'] = 4,
		['needExp'] = 15280,
	};
		['192'] = {
		['id'] = 192,
		['level'] = 191,
		['starLevel'] = 4,
		['needExp'] = 15360,
	};
		['193'] = {
		['id'] = 193,
		['level'] = 192,
		['starLevel'] = 4,
		['needExp'] = 15440,
	};
		['194'] = {
		['id'] = 194,
		['level'] = 193,
		['starLevel'] = 4,
		['needExp'] = 15520,
	};
		['195'] = {
		['id'] = 195,
		['level'] = 194,
		['starLevel'] = 4,
		['needExp'] = 15600,
	};
		['196'] = {
		['id'] = 196,
		['level'] = 195,
		['starLevel'] = 4,
		['needExp'] = 15680,
	};
		['197'] = {
		['id'] = 197,
		['level'] = 196,
		['starLevel'] = 4,
		['needExp'] = 15760,
	};
		['198'] = {
		['id'] = 198,
		['level'] = 197,
		['starLevel'] = 4,
		['needExp'] = 15840,
	};
		['199'] = {
		['id'] = 199,
		['level'] = 198,
		['starLevel'] = 4,
		['needExp'] = 15920,
	};
		['200'] = {
		['id'] = 200,
		['level'] = 199,
		['starLevel'] = 4,
		['needExp'] = 16000,
	};
		['201'] = {
		['id'] = 201,
		['level'] = 200,
		['starLevel'] = 4,
		['needExp'] = 16080,
	};
		['202'] = {
		['id'] = 202,
		['level'] = 201,
		['starLevel'] = 4,
		['needExp'] = 16160,
	};
		['203'] = {
		['id'] = 203,
		['level'] = 202,
		['starLevel'] = 4,
		['needExp'] = 16240,
	};
		['204'] = {
		['id'] = 204,
		['level'] = 203,
		['starLevel'] = 4,
		['needExp'] = 16320,
	};
		['205'] = {
		['id'] = 205,
		['level'] = 204,
		['starLevel'] = 4,
		['needExp'] = 16400,
	};
		['206'] = {
		['id'] = 206,
		['level'] = 205,
		['starLevel'] = 4,
		['needExp'] = 16480,
	};
		['207'] = {
		['id'] = 207,
		['level'] = 206,
		['starLevel'] = 4,
		['needExp'] = 16560,
	};
		['208'] = {
		['id'] = 208,
		['level'] = 207,
		['starLevel'] = 4,
		['needExp'] = 16640,
	};
		['209'] = {
		['id'] = 209,
		['level'] = 208,
		['starLevel'] = 4,
		['needExp'] = 16720,
	};
		['210'] = {
		['id'] = 210,
		['level'] = 209,
		['starLevel'] = 4,
		['needExp'] = 16800,
	};
		['211'] = {
		['id'] = 211,
		['level'] = 210,
		['starLevel'] = 4,
		['needExp'] = 16880,
	};
		['212'] = {
		['id'] = 212,
		['level'] = 211,
		['starLevel'] = 4,
		['needExp'] = 16960,
	};
		['213'] = {
		['id'] = 213,
		['level'] = 212,
		['starLevel'] = 4,
		['needExp'] = 17040,
	};
		['214'] = {
		['id'] = 214,
		['level'] = 213,
		['starLevel'] = 4,
		['needExp'] = 17120,
	};
		['215'] = {
		['id'] = 215,
		['level'] = 214,
		['starLevel'] = 4,
		['needExp'] = 17200,
	};
		['216'] = {
		['id'] = 216,
		['level'] = 215,
		['starLevel'] = 4,
		['needExp'] = 17280,
	};
		['217'] = {
		['id'] = 217,
		['level'] = 216,
		['starLevel'] = 4,
		['needExp'] = 17360,
	};
		['218'] = {
		['id'] = 218,
		['level'] = 217,
		['starLevel'] = 4,
		['needExp'] = 17440,
	};
		['219'] = {
		['id'] = 219,
		['level'] = 218,
		['starLevel'] = 4,
		['needExp'] = 17520,
	};
		['220'] = {
		['id'] = 220,
		['level'] = 219,
		['starLevel'] = 4,
		['needExp'] = 17600,
	};
		['221'] = {
		['id'] = 221,
		['level'] = 220,
		['starLevel'] = 4,
		['needExp'] = 17680,
	};
		['222'] = {
		['id'] = 222,
		['level'] = 221,
		['starLevel'] = 4,
		['needExp'] = 17760,
	};
		['223'] = {
		['id'] = 223,
		['level'] = 222,
		['starLevel'] = 4,
		['needExp'] = 17840,
	};
		['224'] = {
		['id'] = 224,
		['level'] = 223,
		['starLevel'] = 4,
		['needExp'] = 17920,
	};
		['225'] = {
		['id'] = 225,
		['level'] = 224,
		['starLevel'] = 4,
		['needExp'] = 18000,
	};
		['226'] = {
		['id'] = 226,
		['level'] = 225,
		['starLevel'] = 4,
		['needExp'] = 18080,
	};
		['227'] = {
		['id'] = 227,
		['level'] = 226,
		['starLevel'] = 4,
		['needExp'] = 18160,
	};
		['228'] = {
		['id'] = 228,
		['level'] = 227,
		['starLevel'] = 4,
		['needExp'] = 18240,
	};
		['229'] = {
		['id'] = 229,
		['level'] = 228,
		['starLevel'] = 4,
		['needExp'] = 18320,
	};
		['230'] = {
		['id'] = 230,
		['level'] = 229,
		['starLevel'] = 4,
		['needExp'] = 18400,
	};
		['231'] = {
		['id'] = 231,
		['level'] = 230,
		['starLevel'] = 4,
		['needExp'] = 18480,
	};
		['232'] = {
		['id'] = 232,
		['level'] = 231,
		['starLevel'] = 4,
		['needExp'] = 18560,
	};
		['233'] = {
		['id'] = 233,
		['level'] = 232,
		['starLevel'] = 4,
		['needExp'] = 18640,
	};
		['234'] = {
		['id'] = 234,
		['level'] = 233,
		['starLevel'] = 4,
		['needExp'] = 18720,
	};
		['235'] = {
		['id'] = 235,
		['level'] = 234,
		['starLevel'] = 4,
		['needExp'] = 18800,
	};
		['236'] = {
		['id'] = 236,
		['level'] = 235,
		['starLevel'] = 4,
		['needExp'] = 18880,
	};
		['237'] = {
		['id'] = 237,
		['level'] = 236,
		['starLevel'] = 4,
		['needExp'] = 18960,
	};
		['238'] = {
		['id'] = 238,
		['level'] = 237,
		['starLevel'] = 4,
		['needExp'] = 19040,
	};
		['239'] = {
		['id'] = 239,
		['level'] = 238,
		['starLevel'] = 4,
		['needExp'] = 19120,
	};
		['240'] = {
		['id'] = 240,
		['level'] = 239,
		['starLevel'] = 4,
		['needExp'] = 19200,
	};
		['241'] = {
		['id'] = 241,
		['level'] = 240,
		['starLevel'] = 4,
		['needExp'] = 19280,
	};
		['242'] = {
		['id'] = 242,
		['level'] = 241,
		['starLevel'] = 4,
		['needExp'] = 19360,
	};
		['243'] = {
		['id'] = 243,
		['level'] = 242,
		['starLevel'] = 4,
		['needExp'] = 19440,
	};
		['244'] = {
		['id'] = 244,
		['level'] = 243,
		['starLevel'] = 4,
		['needExp'] = 19520,
	};
		['245'] = {
		['id'] = 245,
		['level'] = 244,
		['starLevel'] = 4,
		['needExp'] = 19600,
	};
		['246'] = {
		['id'] = 246,
		['level'] = 245,
		['starLevel'] = 4,
		['needExp'] = 19680,
	};
		['247'] = {
		['id'] = 247,
		['level'] = 246,
		['starLevel'] = 4,
		['needExp'] = 19760,
	};
		['248'] = {
		['id'] = 248,
		['level'] = 247,
		['starLevel'] = 4,
		['needExp'] = 19840,
	};
		['249'] = {
		['id'] = 249,
		['level'] = 248,
		['starLevel'] = 4,
		['needExp'] = 19920,
	};
		['250'] = {
		['id'] = 250,
		['level'] = 249,
		['starLevel'] = 4,
		['needExp'] = 20000,
	};
		['251'] = {
		['id'] = 251,
		['level'] = 250,
		['starLevel'] = 4,
		['needExp'] = 20080,
	};
		['252'] = {
		['id'] = 252,
		['level'] = 251,
		['starLevel'] = 4,
		['needExp'] = 20160,
	};
		['253'] = {
		['id'] = 253,
		['level'] = 252,
		['starLevel'] = 4,
		['needExp'] = 20240,
	};
		['254'] = {
		['id'] = 254,
		['level'] = 253,
		['starLevel'] = 4,
		['needExp'] = 20320,
	};
		['255'] = {
		['id'] = 255,
		['level'] = 254,
		['starLevel'] = 4,
		['needExp'] = 20400,
	};
		['256'] = {
		['id'] = 256,
		['level'] = 255,
		['starLevel'] = 4,
		['needExp'] = 20480,
	};
		['257'] = {
		['id'] = 257,
		['level'] = 256,
		['starLevel'] = 4,
		['needExp'] = 20560,
	};
		['258'] = {
		['id'] = 258,
		['level'] = 257,
		['starLevel'] = 4,
		['needExp'] = 20640,
	};
		['259'] = {
		['id'] = 259,
		['level'] = 258,
		['starLevel'] = 4,
		['needExp'] = 20720,
	};
		['260'] = {
		['id'] = 260,
		['level'] = 259,
		['starLevel'] = 4,
		['needExp'] = 20800,
	};
		['261'] = {
		['id'] = 261,
		['level'] = 260,
		['starLevel'] = 4,
		['needExp'] = 20880,
	};
		['262'] = {
		['id'] = 262,
		['level'] = 261,
		['starLevel'] = 4,
		['needExp'] = 20960,
	};
		['263'] = {
		['id'] = 263,
		['level'] = 262,
		['starLevel'] = 4,
		['needExp'] = 21040,
	};
		['264'] = {
		['id'] = 264,
		['level'] = 263,
		['starLevel'] = 4,
		['needExp'] = 21120,
	};
		['265'] = {
		['id'] = 265,
		['level'] = 264,
		['starLevel'] = 4,
		['needExp'] = 21200,
	};
		['266'] = {
		['id'] = 266,
		['level'] = 265,
		['starLevel'] = 4,
		['needExp'] = 21280,
	};
		['267'] = {
		['id'] = 267,
		['level'] = 266,
		['starLevel'] = 4,
		['needExp'] = 21360,
	};
		['268'] = {
		['id'] = 268,
		['level'] = 267,
		['starLevel'] = 4,
		['needExp'] = 21440,
	};
		['269'] = {
		['id'] = 269,
		['level'] = 268,
		['starLevel'] = 4,
		['needExp'] = 21520,
	};
		['270'] = {
		['id'] = 270,
		['level'] = 269,
		['starLevel'] = 4,
		['needExp'] = 21600,
	};
		['271'] = {
		['id'] = 271,
		['level'] = 270,
		['starLevel'] = 4,
		['needExp'] = 21680,
	};
		['272'] = {
		['id'] = 272,
		['level'] = 271,
		['starLevel'] = 4,
		['needExp'] = 21760,
	};
		['273'] = {
		['id'] = 273,
		['level'] = 272,
		['starLevel'] = 4,
		['needExp'] = 21840,
	};
		['274'] = {
		['id'] = 274,
		['level'] = 273,
		['starLevel'] = 4,
		['needExp'] = 21920,
	};
		['275'] = {
		['id'] = 275,
		['level'] = 274,
		['starLevel'] = 4,
		['needExp'] = 22000,
	};
		['276'] = {
		['id'] = 276,
		['level'] = 275,
		['starLevel'] = 4,
		['needExp'] = 22080,
	};
		['277'] = {
		['id'] = 277,
		['level'] = 276,
		['starLevel'] = 4,
		['needExp'] = 22160,
	};
		['278'] = {
		['id'] = 278,
		['level'] = 277,
		['starLevel'] = 4,
		['needExp'] = 22240,
	};
		['279'] = {
		['id'] = 279,
		['level'] = 278,
		['starLevel'] = 4,
		['needExp'] = 22320,
	};
		['280'] = {
		['id'] = 280,
		['level'] = 279,
		['starLevel'] = 4,
		['needExp'] = 22400,
	};
		['281'] = {
		['id'] = 281,
		['level'] = 280,
		['starLevel'] = 4,
		['needExp'] = 22480,
	};
		['282'] = {
		['id'] = 282,
		['level'] = 281,
		['starLevel'] = 4,
		['needExp'] = 22560,
	};
		['283'] = {
		['id'] = 283,
		['level'] = 282,
		['starLevel'] = 4,
		['needExp'] = 22640,
	};
		['284'] = {
		['id'] = 284,
		['level'] = 283,
		['starLevel'] = 4,
		['needExp'] = 22720,
	};
		['285'] = {
		['id'] = 285,
		['level'] = 284,
		['starLevel'] = 4,
		['needExp'] = 22800,
	};
		['286'] = {
		['id'] = 286,
		['level'] = 285,
		['starLevel'] = 4,
		['needExp'] = 22880,
	};
		['287'] = {
		['id'] = 287,
		['level'] = 286,
		['starLevel'] = 4,
		['needExp'] = 22960,
	};
		['288'] = {
		['id'] = 288,
		['level'] = 287,
		['starLevel'] = 4,
		['needExp'] = 23040,
	};
		['289'] = {
		['id'] = 289,
		['level'] = 288,
		['starLevel'] = 4,
		['needExp'] = 23120,
	};
		['290'] = {
		['id'] = 290,
		['level'] = 289,
		['starLevel'] = 4,
		['needExp'] = 23200,
	};
		['291'] = {
		['id'] = 291,
		['level'] = 290,
		['starLevel'] = 4,
		['needExp'] = 23280,
	};
		['292'] = {
		['id'] = 292,
		['level'] = 291,
		['starLevel'] = 4,
		['needExp'] = 23360,
	};
		['293'] = {
		['id'] = 293,
		['level'] = 292,
		['starLevel'] = 4,
		['needExp'] = 23440,
	};
		['294'] = {
		['id'] = 294,
		['level'] = 293,
		['starLevel'] = 4,
		['needExp'] = 23520,
	};
		['295'] = {
		['id'] = 295,
		['level'] = 294,
		['starLevel'] = 4,
		['needExp'] = 23600,
	};
		['296'] = {
		['id'] = 296,
		['level'] = 295,
		['starLevel'] = 4,
		['needExp'] = 23680,
	};
		['297'] = {
		['id'] = 297,
		['level'] = 296,
		['starLevel'] = 4,
		['needExp'] = 23760,
	};
		['298'] = {
		['id'] = 298,
		['level'] = 297,
		['starLevel'] = 4,
		['needExp'] = 23840,
	};
		['299'] = {
		['id'] = 299,
		['level'] = 298,
		['starLevel'] = 4,
		['needExp'] = 23920,
	};
		['300'] = {
		['id'] = 300,
		['level'] = 299,
		['starLevel'] = 4,
		['needExp'] = 24000,
	};
		['301'] = {
		['id'] = 301,
		['level'] = 300,
		['starLevel'] = 4,
		['needExp'] = 24080,
	};
		['302'] = {
		['id'] = 302,
		['level'] = 0,
		['starLevel'] = 5,
		['needExp'] = 100,
	};
		['303'] = {
		['id'] = 303,
		['level'] = 1,
		['starLevel'] = 5,
		['needExp'] = 200,
	};
		['304'] = {
		['id'] = 304,
		['level'] = 2,
		['starLevel'] = 5,
		['needExp'] = 300,
	};
		['305'] = {
		['id'] = 305,
		['level'] = 3,
		['starLevel'] = 5,
		['needExp'] = 400,
	};
		['306'] = {
		['id'] = 306,
		['level'] = 4,
		['starLevel'] = 5,
		['needExp'] = 500,
	};
		['307'] = {
		['id'] = 307,
		['level'] = 5,
		['starLevel'] = 5,
		['needExp'] = 600,
	};
		['308'] = {
		['id'] = 308,
		['level'] = 6,
		['starLevel'] = 5,
		['needExp'] = 700,
	};
		['309'] = {
		['id'] = 309,
		['level'] = 7,
		['starLevel'] = 5,
		['needExp'] = 800,
	};
		['310'] = {
		['id'] = 310,
		['level'] = 8,
		['starLevel'] = 5,
		['needExp'] = 900,
	};
		['311'] = {
		['id'] = 311,
		['level'] = 9,
		['starLevel'] = 5,
		['needExp'] = 1000,
	};
		['312'] = {
		['id'] = 312,
		['level'] = 10,
		['starLevel'] = 5,
		['needExp'] = 1100,
	};
		['313'] = {
		['id'] = 313,
		['level'] = 11,
		['starLevel'] = 5,
		['needExp'] = 1200,
	};
		['314'] = {
		['id'] = 314,
		['level'] = 12,
		['starLevel'] = 5,
		['needExp'] = 1300,
	};
		['315'] = {
		['id'] = 315,
		['level'] = 13,
		['starLevel'] = 5,
		['needExp'] = 1400,
	};
		['316'] = {
		['id'] = 316,
		['level'] = 14,
		['starLevel'] = 5,
		['needExp'] = 1500,
	};
		['317'] = {
		['id'] = 317,
		['level'] = 15,
		['starLevel'] = 5,
		['needExp'] = 1600,
	};
		['318'] = {
		['id'] = 318,
		['level'] = 16,
		['starLevel'] = 5,
		['needExp'] = 1700,
	};
		['319'] = {
		['id'] = 319,
		['level'] = 17,
		['starLevel'] = 5,
		['needExp'] = 1800,
	};
		['320'] = {
		['id'] = 320,
		['level'] = 18,
		['starLevel'] = 5,
		['needExp'] = 1900,
	};
		['321'] = {
		['id'] = 321,
		['level'] = 19,
		['starLevel'] = 5,
		['needExp'] = 2000,
	};
		['322'] = {
		['id'] = 322,
		['level'] = 20,
		['starLevel'] = 5,
		['needExp'] = 2100,
	};
		['323'] = {
		['id'] = 323,
		['level'] = 21,
		['starLevel'] = 5,
		['needExp'] = 2200,
	};
		['324'] = {
		['id'] = 324,
		['level'] = 22,
		['starLevel'] = 5,
		['needExp'] = 2300,
	};
		['325'] = {
		['id'] = 325,
		['level'] = 23,
		['starLevel'] = 5,
		['needExp'] = 2400,
	};
		['326'] = {
		['id'] = 326,
		['level'] = 24,
		['starLevel'] = 5,
		['needExp'] = 2500,
	};
		['327'] = {
		['id'] = 327,
		['level'] = 25,
		['starLevel'] = 5,
		['needExp'] = 2600,
	};
		['328'] = {
		['id'] = 328,
		['level'] = 26,
		['starLevel'] = 5,
		['needExp'] = 2700,
	};
		['329'] = {
		['id'] = 329,
		['level'] = 27,
		['starLevel'] = 5,
		['needExp'] = 2800,
	};
		['330'] = {
		['id'] = 330,
		['level'] = 28,
		['starLevel'] = 5,
		['needExp'] = 2900,
	};
		['331'] = {
		['id'] = 331,
		['level'] = 29,
		['starLevel'] = 5,
		['needExp'] = 3000,
	};
		['332'] = {
		['id'] = 332,
		['level'] = 30,
		['starLevel'] = 5,
		['needExp'] = 3100,
	};
		['333'] = {
		['id'] = 333,
		['level'] = 31,
		['starLevel'] = 5,
		['needExp'] = 3200,
	};
		['334'] = {
		['id'] = 334,
		['level'] = 32,
		['starLevel'] = 5,
		['needExp'] = 3300,
	};
		['335'] = {
		['id'] = 335,
		['level'] = 33,
		['starLevel'] = 5,
		['needExp'] = 3400,
	};
		['336'] = {
		['id'] = 336,
		['level'] = 34,
		['starLevel'] = 5,
		['needExp'] = 3500,
	};
		['337'] = {
		['id'] = 337,
		['level'] = 35,
		['starLevel'] = 5,
		['needExp'] = 3600,
	};
		['338'] = {
		['id'] = 338,
		['level'] = 36,
		['starLevel'] = 5,
		['needExp'] = 3700,
	};
		['339'] = {
		['id'] = 339,
		['level'] = 37,
		['starLevel'] = 5,
		['needExp'] = 3800,
	};
		['340'] = {
		['id'] = 340,
		['level'] = 38,
		['starLevel'] = 5,
		['needExp'] = 3900,
	};
		['341'] = {
		['id'] = 341,
		['level'] = 39,
		['starLevel'] = 5,
		['needExp'] = 4000,
	};
		['342'] = {
		['id'] = 342,
		['level'] = 40,
		['starLevel'] = 5,
		['needExp'] = 4100,
	};
		['343'] = {
		['id'] = 343,
		['level'] = 41,
		['starLevel'] = 5,
		['needExp'] = 4200,
	};
		['344'] = {
		['id'] = 344,
		['level'] = 42,
		['starLevel'] = 5,
		['needExp'] = 4300,
	};
		['345'] = {
		['id'] = 345,
		['level'] = 43,
		['starLevel'] = 5,
		['needExp'] = 4400,
	};
		['346'] = {
		['id'] = 346,
		['level'] = 44,
		['starLevel'] = 5,
		['needExp'] = 4500,
	};
		['347'] = {
		['id'] = 347,
		['level'] = 45,
		['starLevel'] = 5,
		['needExp'] = 4600,
	};
		['348'] = {
		['id'] = 348,
		['level'] = 46,
		['starLevel'] = 5,
		['needExp'] = 4700,
	};
		['349'] = {
		['id'] = 349,
		['level'] = 47,
		['starLevel'] = 5,
		['needExp'] = 4800,
	};
		['350'] = {
		['id'] = 350,
		['level'] = 48,
		['starLevel'] = 5,
		['needExp'] = 4900,
	};
		['351'] = {
		['id'] = 351,
		['level'] = 49,
		['starLevel'] = 5,
		['needExp'] = 5000,
	};
		['352'] = {
		['id'] = 352,
		['level'] = 50,
		['starLevel'] = 5,
		['needExp'] = 5100,
	};
		['353'] = {
		['id'] = 353,
		['level'] = 51,
		['starLevel'] = 5,
		['needExp'] = 5200,
	};
		['354'] = {
		['id'] = 354,
		['level'] = 52,
		['starLevel'] = 5,
		['needExp'] = 5300,
	};
		['355'] = {
		['id'] = 355,
		['level'] = 53,
		['starLevel'] = 5,
		['needExp'] = 5400,
	};
		['356'] = {
		['id'] = 356,
		['level'] = 54,
		['starLevel'] = 5,
		['needExp'] = 5500,
	};
		['357'] = {
		['id'] = 357,
		['level'] = 55,
		['starLevel'] = 5,
		['needExp'] = 5600,
	};
		['358'] = {
		['id'] = 358,
		['level'] = 56,
		['starLevel'] = 5,
		['needExp'] = 5700,
	};
		['359'] = {
		['id'] = 359,
		['level'] = 57,
		['starLevel'] = 5,
		['needExp'] = 5800,
	};
		['360'] = {
		['id'] = 360,
		['level'] = 58,
		['starLevel'] = 5,
		['needExp'] = 5900,
	};
		['361'] = {
		['id'] = 361,
		['level'] = 59,
		['starLevel'] = 5,
		['needExp'] = 6000,
	};
		['362'] = {
		['id'] = 362,
		['level'] = 60,
		['starLevel'] = 5,
		['needExp'] = 6100,
	};
		['363'] = {
		['id'] = 363,
		['level'] = 61,
		['starLevel'] = 5,
		['needExp'] = 6200,
	};
		['364'] = {
		['id'] = 364,
		['level'] = 62,
		['starLevel'] = 5,
		['needExp'] = 6300,
	};
		['365'] = {
		['id'] = 365,
		['level'] = 63,
		['starLevel'] = 5,
		['needExp'] = 6400,
	};
		['366'] = {
		['id'] = 366,
		['level'] = 64,
		['starLevel'] = 5,
		['needExp'] = 6500,
	};
		['367'] = {
		['id'] = 367,
		['level'] = 65,
		['starLevel'] = 5,
		['needExp'] = 6600,
	};
		['368'] = {
		['id'] = 368,
		['level'] = 66,
		['starLevel'] = 5,
		['needExp'] = 6700,
	};
		['369'] = {
		['id'] = 369,
		['level'] = 67,
		['starLevel'] = 5,
		['needExp'] = 6800,
	};
		['370'] = {
		['id'] = 370,
		['level'] = 68,
		['starLevel'] = 5,
		['needExp'] = 6900,
	};
		['371'] = {
		['id'] = 371,
		['level'] = 69,
		['starLevel'] = 5,
		['needExp'] = 7000,
	};
		['372'] = {
		['id'] = 372,
		['level'] = 70,
		['starLevel'] = 5,
		['needExp'] = 7100,
	};
		['373'] = {
		['id'] = 373,
		['level'] = 71,
		['starLevel'] = 5,
		['needExp'] = 7200,
	};
		['374'] = {
		['id'] = 374,
		['level'] = 72,
		['starLevel'] = 5,
		['needExp'] = 7300,
	};
		['375'] = {
		['id'] = 375,
		['level'] = 73,
		['starLevel'] = 5,
		['needExp'] = 7400,
	};
		['376'] = {
		['id'] = 376,
		['level'] = 74,
		['starLevel'] = 5,
		['needExp'] = 7500,
	};
		['377'] = {
		['id'] = 377,
		['level'] = 75,
		['starLevel'] = 5,
		['needExp'] = 7600,
	};
		['378'] = {
		['id'] = 378,
		['level'] = 76,
		['starLevel'] = 5,
		['needExp'] = 7700,
	};
		['379'] = {
		['id'] = 379,
		['level'] = 77,
		['starLevel'] = 5,
		['needExp'] = 7800,
	};
		['380'] = {
		['id'] = 380,
		['level'] = 78,
		['starLevel'] = 5,
		['needExp'] = 7900,
	};
		['381'] = {
		['id'] = 381,
		['level'] = 79,
		['starLevel'] = 5,
		['needExp'] = 8000,
	};
		['382'] = {
		['id'] = 382,
		['level'] = 80,
		['starLevel'] = 5,
		['needExp'] = 8100,
	};
		['383'] = {
		['id'] = 383,
		['level'] = 81,
		['starLevel'] = 5,
		['needExp'] = 8200,
	};
		['384'] = {
		['id'] = 384,
		['level'] = 82,
		['starLevel'] = 5,
		['needExp'] = 8300,
	};
		['385'] = {
		['id'] = 385,
		['level'] = 83,
		['starLevel'] = 5,
		['needExp'] = 8400,
	};
		['386'] = {
		['id'] = 386,
		['level'] = 84,
		['starLevel'] = 5,
		['needExp'] = 8500,
	};
		['387'] = {
		['id'] = 387,
		['level'] = 85,
		['starLevel'] = 5,
		['needExp'] = 8600,
	};
		['388'] = {
		['id'] = 388,
		['level'] = 86,
		['starLevel'] = 5,
		['needExp'] = 8700,
	};
		['389'] = {
		['id'] = 389,
		['level'] = 87,
		['starLevel'] = 5,
		['needExp'] = 8800,
	};
		['390'] = {
		['id'] = 390,
		['level'] = 88,
		['starLevel'] = 5,
		['needExp'] = 8900,
	};
		['391'] = {
		['id'] = 391,
		['level'] = 89,
		['starLevel'] = 5,
		['needExp'] = 9000,
	};
		['392'] = {
		['id'] = 392,
		['level'] = 90,
		['starLevel'] = 5,
		['needExp'] = 9100,
	};
		['393'] = {
		['id'] = 393,
		['level'] = 91,
		['starLevel'] = 5,
		['needExp'] = 9200,
	};
		['394'] = {
		['id'] = 394,
		['level'] = 92,
		['starLevel'] = 5,
		['needExp'] = 9300,
	};
		['395'] = {
		['id'] = 395,
		['level'] = 93,
		['starLevel'] = 5,
		['needExp'] = 9400,
	};
		['396'] = {
		['id'] = 396,
		['level'] = 94,
		['starLevel'] = 5,
		['needExp'] = 9500,
	};
		['397'] = {
		['id'] = 397,
		['level'] = 95,
		['starLevel'] = 5,
		['needExp'] = 9600,
	};
		['398'] = {
		['id'] = 398,
		['level'] = 96,
		['starLevel'] = 5,
		['needExp'] = 9700,
	};
		['399'] = {
		['id'] = 399,
		['level'] = 97,
		['starLevel'] = 5,
		['needExp'] = 9800,
	};
		['400'] = {
		['id'] = 400,
		['level'] = 98,
		['starLevel'] = 5,
		['needExp'] = 9900,
	};
		['401'] = {
		['id'] = 401,
		['level'] = 99,
		['starLevel'] = 5,
		['needExp'] = 10000,
	};
		['402'] = {
		['id'] = 402,
		['level'] = 100,
		['starLevel'] = 5,
		['needExp'] = 10100,
	};
		['403'] = {
		['id'] = 403,
		['level'] = 101,
		['starLevel'] = 5,
		['needExp'] = 10200,
	};
		['404'] = {
		['id'] = 404,
		['level'] = 102,
		['starLevel'] = 5,
		['needExp'] = 10300,
	};
		['405'] = {
		['id'] = 405,
		['level'] = 103,
		['starLevel'] = 5,
		['needExp'] = 10400,
	};
		['406'] = {
		['id'] = 406,
		['level'] = 104,
		['starLevel'] = 5,
		['needExp'] = 10500,
	};
		['407'] = {
		['id'] = 407,
		['level'] = 105,
		['starLevel'] = 5,
		['needExp'] = 10600,
	};
		['408'] = {
		['id'] = 408,
		['level'] = 106,
		['starLevel'] = 5,
		['needExp'] = 10700,
	};
		['409'] = {
		['id'] = 409,
		['level'] = 107,
		['starLevel'] = 5,
		['needExp'] = 10800,
	};
		['410'] = {
		['id'] = 410,
		['level'] = 108,
		['starLevel'] = 5,
		['needExp'] = 10900,
	};
		['411'] = {
		['id'] = 411,
		['level'] = 109,
		['starLevel'] = 5,
		['needExp'] = 11000,
	};
		['412'] = {
		['id'] = 412,
		['level'] = 110,
		['starLevel'] = 5,
		['needExp'] = 11100,
	};
		['413'] = {
		['id'] = 413,
		['level'] = 111,
		['starLevel'] = 5,
		['needExp'] = 11200,
	};
		['414'] = {
		['id'] = 414,
		['level'] = 112,
		['starLevel'] = 5,
		['needExp'] = 11300,
	};
		['415'] = {
		['id'] = 415,
		['level'] = 113,
		['starLevel'] = 5,
		['needExp'] = 11400,
	};
		['416'] = {
		['id'] = 416,
		['level'] = 114,
		['starLevel'] = 5,
		['needExp'] = 11500,
	};
		['417'] = {
		['id'] = 417,
		['level'] = 115,
		['starLevel'] = 5,
		['needExp'] = 11600,
	};
		['418'] = {
		['id'] = 418,
		['level'] = 116,
		['starLevel'] = 5,
		['needExp'] = 11700,
	};
		['419'] = {
		['id'] = 419,
		['level'] = 117,
		['starLevel'] = 5,
		['needExp'] = 11800,
	};
		['420'] = {
		['id'] = 420,
		['level'] = 118,
		['starLevel'] = 5,
		['needExp'] = 11900,
	};
		['421'] = {
		['id'] = 421,
		['level'] = 119,
		['starLevel'] = 5,
		['needExp'] = 12000,
	};
		['422'] = {
		['id'] = 422,
		['level'] = 120,
		['starLevel'] = 5,
		['needExp'] = 12100,
	};
		['423'] = {
		['id'] = 423,
		['level'] = 121,
		['starLevel'] = 5,
		['needExp'] = 12200,
	};
		['424'] = {
		['id'] = 424,
		['level'] = 122,
		['starLevel'] = 5,
		['needExp'] = 12300,
	};
		['425'] = {
		['id'] = 425,
		['level'] = 123,
		['starLevel'] = 5,
		['needExp'] = 12400,
	};
		['426'] = {
		['id'] = 426,
		['level'] = 124,
		['starLevel'] = 5,
		['needExp'] = 12500,
	};
		['427'] = {
		['id'] = 427,
		['level'] = 125,
		['starLevel'] = 5,
		['needExp'] = 12600,
	};
		['428'] = {
		['id'] = 428,
		['level'] = 126,
		['starLevel'] = 5,
		['needExp'] = 12700,
	};
		['429'] = {
		['id'] = 429,
		['level'] = 127,
		['starLevel'] = 5,
		['needExp'] = 12800,
	};
		['430'] = {
		['id'] = 430,
		['level'] = 128,
		['starLevel'] = 5,
		['needExp'] = 12900,
	};
		['431'] = {
		['id'] = 431,
		['level'] = 129,
		['starLevel'] = 5,
		['needExp'] = 13000,
	};
		['432'] = {
		['id'] = 432,
		['level'] = 130,
		['starLevel'] = 5,
		['needExp'] = 13100,
	};
		['433'] = {
		['id'] = 433,
		['level'] = 131,
		['starLevel'] = 5,
		['needExp'] = 13200,
	};
		['434'] = {
		['id'] = 434,
		['level'] = 132,
		['starLevel'] = 5,
		['needExp'] = 13300,
	};
		['435'] = {
		['id'] = 435,
		['level'] = 133,
		['starLevel'] = 5,
		['needExp'] = 13400,
	};
		['436'] = {
		['id'] = 436,
		['level'] = 134,
		['starLevel'] = 5,
		['needExp'] = 13500,
	};
		['437'] = {
		['id'] = 437,
		['level'] = 135,
		['starLevel'] = 5,
		['needExp'] = 13600,
	};
		['438'] = {
		['id'] = 438,
		['level'] = 136,
		['starLevel'] = 5,
		['needExp'] = 13700,
	};
		['439'] = {
		['id'] = 439,
		['level'] = 137,
		['starLevel'] = 5,
		['needExp'] = 13800,
	};
		['440'] = {
		['id'] = 440,
		['level'] = 138,
		['starLevel'] = 5,
		['needExp'] = 13900,
	};
		['441'] = {
		['id'] = 441,
		['level'] = 139,
		['starLevel'] = 5,
		['needExp'] = 14000,
	};
		['442'] = {
		['id'] = 442,
		['level'] = 140,
		['starLevel'] = 5,
		['needExp'] = 14100,
	};
		['443'] = {
		['id'] = 443,
		['level'] = 141,
		['starLevel'] = 5,
		['needExp'] = 14200,
	};
		['444'] = {
		['id'] = 444,
		['level'] = 142,
		['starLevel'] = 5,
		['needExp'] = 14300,
	};
		['445'] = {
		['id'] = 445,
		['level'] = 143,
		['starLevel'] = 5,
		['needExp'] = 14400,
	};
		['446'] = {
		['id'] = 446,
		['level'] = 144,
		['starLevel'] = 5,
		['needExp'] = 14500,
	};
		['447'] = {
		['id'] = 447,
		['level'] = 145,
		['starLevel'] = 5,
		['needExp'] = 14600,
	};
		['448'] = {
		['id'] = 448,
		['level'] = 146,
		['starLevel'] = 5,
		['needExp'] = 14700,
	};
		['449'] = {
		['id'] = 449,
		['level'] = 147,
		['starLevel'] = 5,
		['needExp'] = 14800,
	};
		['450'] = {
		['id'] = 450,
		['level'] = 148,
		['starLevel'] = 5,
		['needExp'] = 14900,
	};
		['451'] = {
		['id'] = 451,
		['level'] = 149,
		['starLevel'] = 5,
		['needExp'] = 15000,
	};
		['452'] = {
		['id'] = 452,
		['level'] = 150,
		['starLevel'] = 5,
		['needExp'] = 15100,
	};
		['453'] = {
		['id'] = 453,
		['level'] = 151,
		['starLevel'] = 5,
		['needExp'] = 15200,
	};
		['454'] = {
		['id'] = 454,
		['level'] = 152,
		['starLevel'] = 5,
		['needExp'] = 15300,
	};
		['455'] = {
		['id'] = 455,
		['level'] = 153,
		['starLevel'] = 5,
		['needExp'] = 15400,
	};
		['456'] = {
		['id'] = 456,
		['level'] = 154,
		['starLevel'] = 5,
		['needExp'] = 15500,
	};
		['457'] = {
		['id'] = 457,
		['level'] = 155,
		['starLevel'] = 5,
		['needExp'] = 15600,
	};
		['458'] = {
		['id'] = 458,
		['level'] = 156,
		['starLevel'] = 5,
		['needExp'] = 15700,
	};
		['459'] = {
		['id'] = 459,
		['level'] = 157,
		['starLevel'] = 5,
		['needExp'] = 15800,
	};
		['460'] = {
		['id'] = 460,
		['level'] = 158,
		['starLevel'] = 5,
		['needExp'] = 15900,
	};
		['461'] = {
		['id'] = 461,
		['level'] = 159,
		['starLevel'] = 5,
		['needExp'] = 16000,
	};
		['462'] = {
		['id'] = 462,
		['level'] = 160,
		['starLevel'] = 5,
		['needExp'] = 16100,
	};
		['463'] = {
		['id'] = 463,
		['level'] = 161,
		['starLevel'] = 5,
		['needExp'] = 16200,
	};
		['464'] = {
		['id'] = 464,
		['level'] = 162,
		['starLevel'] = 5,
		['needExp'] = 16300,
	};
		['465'] = {
		['id'] = 465,
		['level'] = 163,
		['starLevel'] = 5,
		['needExp'] = 16400,
	};
		['466'] = {
		['id'] = 466,
		['level'] = 164,
		['starLevel'] = 5,
		['needExp'] = 16500,
	};
		['467'] = {
		['id'] = 467,
		['level'] = 165,
		['starLevel'] = 5,
		['needExp'] = 16600,
	};
		['468'] = {
		['id'] = 468,
		['level'] = 166,
		['starLevel'] = 5,
		['needExp'] = 16700,
	};
		['469'] = {
		['id'] = 469,
		['level'] = 167,
		['starLevel'] = 5,
		['needExp'] = 16800,
	};
		['470'] = {
		['id'] = 470,
		['level'] = 168,
		['starLevel'] = 5,
		['needExp'] = 16900,
	};
		['471'] = {
		['id'] = 471,
		['level'] = 169,
		['starLevel'] = 5,
		['needExp'] = 17000,
	};
		['472'] = {
		['id'] = 472,
		['level'] = 170,
		['starLevel'] = 5,
		['needExp'] = 17100,
	};
		['473'] = {
		['id'] = 473,
		['level'] = 171,
		['starLevel'] = 5,
		['needExp'] = 17200,
	};
		['474'] = {
		['id'] = 474,
		['level'] = 172,
		['starLevel'] = 5,
		['needExp'] = 17300,
	};
		['475'] = {
		['id'] = 475,
		['level'] = 173,
		['starLevel'] = 5,
		['needExp'] = 17400,
	};
		['476'] = {
		['id'] = 476,
		['level'] = 174,
		['starLevel'] = 5,
		['needExp'] = 17500,
	};
		['477'] = {
		['id'] = 477,
		['level'] = 175,
		['starLevel'] = 5,
		['needExp'] = 17600,
	};
		['478'] = {
		['id'] = 478,
		['level'] = 176,
		['starLevel'] = 5,
		['needExp'] = 17700,
	};
		['479'] = {
		['id'] = 479,
		['level'] = 177,
		['starLevel'] = 5,
		['needExp'] = 17800,
	};
		['480'] = {
		['id'] = 480,
		['level'] = 178,
		['starLevel'] = 5,
		['needExp'] = 17900,
	};
		['481'] = {
		['id'] = 481,
		['level'] = 179,
		['starLevel'] = 5,
		['needExp'] = 18000,
	};
		['482'] = {
		['id'] = 482,
		['level'] = 180,
		['starLevel'] = 5,
		['needExp'] = 18100,
	};
		['483'] = {
		['id'] = 483,
		['level'] = 181,
		['starLevel'] = 5,
		['needExp'] = 18200,
	};
		['484'] = {
		['id'] = 484,
		['level'] = 182,
		['starLevel'] = 5,
		['needExp'] = 18300,
	};
		['485'] = {
		['id'] = 485,
		['level'] = 183,
		['starLevel'] = 5,
		['needExp'] = 18400,
	};
		['486'] = {
		['id'] = 486,
		['level'] = 184,
		['starLevel'] = 5,
		['needExp'] = 18500,
	};
		['487'] = {
		['id'] = 487,
		['level'] = 185,
		['starLevel'] = 5,
		['needExp'] = 18600,
	};
		['488'] = {
		['id'] = 488,
		['level'] = 186,
		['starLevel'] = 5,
		['needExp'] = 18700,
	};
		['489'] = {
		['id'] = 489,
		['level'] = 187,
		['starLevel'] = 5,
		['needExp'] = 18800,
	};
		['490'] = {
		['id'] = 490,
		['level'] = 188,
		['starLevel'] = 5,
		['needExp'] = 18900,
	};
		['491'] = {
		['id'] = 491,
		['level'] = 189,
		['starLevel'] = 5,
		['needExp'] = 19000,
	};
		['492'] = {
		['id'] = 492,
		['level'] = 190,
		['starLevel'] = 5,
		['needExp'] = 19100,
	};
		['493'] = {
		['id'] = 493,
		['level'] = 191,
		['starLevel'] = 5,
		['needExp'] = 19200,
	};
		['494'] = {
		['id'] = 494,
		['level'] = 192,
		['starLevel'] = 5,
		['needExp'] = 19300,
	};
		['495'] = {
		['id'] = 495,
		['level'] = 193,
		['starLevel'] = 5,
		['needExp'] = 19400,
	};
		['496'] = {
		['id'] = 496,
		['level'] = 194,
		['starLevel'] = 5,
		['needExp'] = 19500,
	};
		['497'] = {
		['id'] = 497,
		['level'] = 195,
		['starLevel'] = 5,
		['needExp'] = 19600,
	};
		['498'] = {
		['id'] = 498,
		['level'] = 196,
		['starLevel'] = 5,
		['needExp'] = 19700,
	};
		['499'] = {
		['id'] = 499,
		['level'] = 197,
		['starLevel'] = 5,
		['needExp'] = 19800,
	};
		['500'] = {
		['id'] = 500,
		['level'] = 198,
		['starLevel'] = 5,
		['needExp'] = 19900,
	};
		['501'] = {
		['id'] = 501,
		['level'] = 199,
		['starLevel'] = 5,
		['needExp'] = 20000,
	};
		['502'] = {
		['id'] = 502,
		['level'] = 200,
		['starLevel'] = 5,
		['needExp'] = 20100,
	};
		['503'] = {
		['id'] = 503,
		['level'] = 201,
		['starLevel'] = 5,
		['needExp'] = 20200,
	};
		['504'] = {
		['id'] = 504,
		['level'] = 202,
		['starLevel'] = 5,
		['needExp'] = 20300,
	};
		['505'] = {
		['id'] = 505,
		['level'] = 203,
		['starLevel'] = 5,
		['needExp'] = 20400,
	};
		['506'] = {
		['id'] = 506,
		['level'] = 204,
		['starLevel'] = 5,
		['needExp'] = 20500,
	};
		['507'] = {
		['id'] = 507,
		['level'] = 205,
		['starLevel'] = 5,
		['needExp'] = 20600,
	};
		['508'] = {
		['id'] = 508,
		['level'] = 206,
		['starLevel'] = 5,
		['needExp'] = 20700,
	};
		['509'] = {
		['id'] = 509,
		['level'] = 207,
		['starLevel'] = 5,
		['needExp'] = 20800,
	};
		['510'] = {
		['id'] = 510,
		['level'] = 208,
		['starLevel'] = 5,
		['needExp'] = 20900,
	};
		['511'] = {
		['id'] = 511,
		['level'] = 209,
		['starLevel'] = 5,
		['needExp'] = 21000,
	};
		['512'] = {
		['id'] = 512,
		['level'] = 210,
		['starLevel'] = 5,
		['needExp'] = 21100,
	};
		['513'] = {
		['id'] = 513,
		['level'] = 211,
		['starLevel'] = 5,
		['needExp'] = 21200,
	};
		['514'] = {
		['id'] = 514,
		['level'] = 212,
		['starLevel'] = 5,
		['needExp'] = 21300,
	};
		['515'] = {
		['id'] = 515,
		['level'] = 213,
		['starLevel'] = 5,
		['needExp'] = 21400,
	};
		['516'] = {
		['id'] = 516,
		['level'] = 214,
		['starLevel'] = 5,
		['needExp'] = 21500,
	};
		['517'] = {
		['id'] = 517,
		['level'] = 215,
		['starLevel'] = 5,
		['needExp'] = 21600,
	};
		['518'] = {
		['id'] = 518,
		['level'] = 216,
		['starLevel'] = 5,
		['needExp'] = 21700,
	};
		['519'] = {
		['id'] = 519,
		['level'] = 217,
		['starLevel'] = 5,
		['needExp'] = 21800,
	};
		['520'] = {
		['id'] = 520,
		['level'] = 218,
		['starLevel'] = 5,
		['needExp'] = 21900,
	};
		['521'] = {
		['id'] = 521,
		['level'] = 219,
		['starLevel'] = 5,
		['needExp'] = 22000,
	};
		['522'] = {
		['id'] = 522,
		['level'] = 220,
		['starLevel'] = 5,
		['needExp'] = 22100,
	};
		['523'] = {
		['id'] = 523,
		['level'] = 221,
		['starLevel'] = 5,
		['needExp'] = 22200,
	};
		['524'] = {
		['id'] = 524,
		['level'] = 222,
		['starLevel'] = 5,
		['needExp'] = 22300,
	};
		['525'] = {
		['id'] = 525,
		['level'] = 223,
		['starLevel'] = 5,
		['needExp'] = 22400,
	};
		['526'] = {
		['id'] = 526,
		['level'] = 224,
		['starLevel'] = 5,
		['needExp'] = 22500,
	};
		['527'] = {
		['id'] = 527,
		['level'] = 225,
		['starLevel'] = 5,
		['needExp'] = 22600,
	};
		['528'] = {
		['id'] = 528,
		['level'] = 226,
		['starLevel'] = 5,
		['needExp'] = 22700,
	};
		['529'] = {
		['id'] = 529,
		['level'] = 227,
		['starLevel'] = 5,
		['needExp'] = 22800,
	};
		['530'] = {
		['id'] = 530,
		['level'] = 228,
		['starLevel'] = 5,
		['needExp'] = 22900,
	};
		['531'] = {
		['id'] = 531,
		['level'] = 229,
		['starLevel'] = 5,
		['needExp'] = 23000,
	};
		['532'] = {
		['id'] = 532,
		['level'] = 230,
		['starLevel'] = 5,
		['needExp'] = 23100,
	};
		['533'] = {
		['id'] = 533,
		['level'] = 231,
		['starLevel'] = 5,
		['needExp'] = 23200,
	};
		['534'] = {
		['id'] = 534,
		['level'] = 232,
		['starLevel'] = 5,
		['needExp'] = 23300,
	};
		['535'] = {
		['id'] = 535,
		['level'] = 233,
		['starLevel'] = 5,
		['needExp'] = 23400,
	};
		['536'] = {
		['id'] = 536,
		['level'] = 234,
		['starLevel'] = 5,
		['needExp'] = 23500,
	};
		['537'] = {
		['id'] = 537,
		['level'] = 235,
		['starLevel'] = 5,
		['needExp'] = 23600,
	};
		['538'] = {
		['id'] = 538,
		['level'] = 236,
		['starLevel'] = 5,
		['needExp'] = 23700,
	};
		['539'] = {
		['id'] = 539,
		['level'] = 237,
		['starLevel'] = 5,
		['needExp'] = 23800,
	};
		['540'] = {
		['id'] = 540,
		['level'] = 238,
		['starLevel'] = 5,
		['needExp'] = 23900,
	};
		['541'] = {
		['id'] = 541,
		['level'] = 239,
		['starLevel'] = 5,
		['needExp'] = 24000,
	};
		['542'] = {
		['id'] = 542,
		['level'] = 240,
		['starLevel'] = 5,
		['needExp'] = 24100,
	};
		['543'] = {
		['id'] = 543,
		['level'] = 241,
		['starLevel'] = 5,
		['needExp'] = 24200,
	};
		['544'] = {
		['id'] = 544,
		['level'] = 242,
		['starLevel'] = 5,
		['needExp'] = 24300,
	};
		['545'] = {
		['id'] = 545,
		['level'] = 243,
		['starLevel'] = 5,
		['needExp'] = 24400,
	};
		['546'] = {
		['id'] = 546,
		['level'] = 244,
		['starLevel'] = 5,
		['needExp'] = 24500,
	};
		['547'] = {
		['id'] = 547,
		['level'] = 245,
		['starLevel'] = 5,
		['needExp'] = 24600,
	};
		['548'] = {
		['id'] = 548,
		['level'] = 246,
		['starLevel'] = 5,
		['needExp'] = 24700,
	};
		['549'] = {
		['id'] = 549,
		['level'] = 247,
		['starLevel'] = 5,
		['needExp'] = 24800,
	};
		['550'] = {
		['id'] = 550,
		['level'] = 248,
		['starLevel'] = 5,
		['needExp'] = 24900,
	};
		['551'] = {
		['id'] = 551,
		['level'] = 249,
		['starLevel'] = 5,
		['needExp'] = 25000,
	};
		['552'] = {
		['id'] = 552,
		['level'] = 250,
		['starLevel'] = 5,
		['needExp'] = 25100,
	};
		['553'] = {
		['id'] = 553,
		['level'] = 251,
		['starLevel'] = 5,
		['needExp'] = 25200,
	};
		['554'] = {
		['id'] = 554,
		['level'] = 252,
		['starLevel'] = 5,
		['needExp'] = 25300,
	};
		['555'] = {
		['id'] = 555,
		['level'] = 253,
		['starLevel'] = 5,
		['needExp'] = 25400,
	};
		['556'] = {
		['id'] = 556,
		['level'] = 254,
		['starLevel'] = 5,
		['needExp'] = 25500,
	};
		['557'] = {
		['id'] = 557,
		['level'] = 255,
		['starLevel'] = 5,
		['needExp'] = 25600,
	};
		['558'] = {
		['id'] = 558,
		['level'] = 256,
		['starLevel'] = 5,
		['needExp'] = 25700,
	};
		['559'] = {
		['id'] = 559,
		['level'] = 257,
		['starLevel'] = 5,
		['needExp'] = 25800,
	};
		['560'] = {
		['id'] = 560,
		['level'] = 258,
		['starLevel'] = 5,
		['needExp'] = 25900,
	};
		['561'] = {
		['id'] = 561,
		['level'] = 259,
		['starLevel'] = 5,
		['needExp'] = 26000,
	};
		['562'] = {
		['id'] = 562,
		['level'] = 260,
		['starLevel'] = 5,
		['needExp'] = 26100,
	};
		['563'] = {
		['id'] = 563,
		['level'] = 261,
		['starLevel'] = 5,
		['needExp'] = 26200,
	};
		['564'] = {
		['id'] = 564,
		['level'] = 262,
		['starLevel'] = 5,
		['needExp'] = 26300,
	};
		['565'] = {
		['id'] = 565,
		['level'] = 263,
		['starLevel'] = 5,
		['needExp'] = 26400,
	};
		['566'] = {
		['id'] = 566,
		['level'] = 264,
		['starLevel'] = 5,
		['needExp'] = 26500,
	};
		['567'] = {
		['id'] = 567,
		['level'] = 265,
		['starLevel'] = 5,
		['needExp'] = 26600,
	};
		['568'] = {
		['id'] = 568,
		['level'] = 266,
		['starLevel'] = 5,
		['needExp'] = 26700,
	};
		['569'] = {
		['id'] = 569,
		['level'] = 267,
		['starLevel'] = 5,
		['needExp'] = 26800,
	};
		['570'] = {
		['id'] = 570,
		['level'] = 268,
		['starLevel'] = 5,
		['needExp'] = 26900,
	};
		['571'] = {
		['id'] = 571,
		['level'] = 269,
		['starLevel'] = 5,
		['needExp'] = 27000,
	};
		['572'] = {
		['id'] = 572,
		['level'] = 270,
		['starLevel'] = 5,
		['needExp'] = 27100,
	};
		['573'] = {
		['id'] = 573,
		['level'] = 271,
		['starLevel'] = 5,
		['needExp'] = 27200,
	};
		['574'] = {
		['id'] = 574,
		['level'] = 272,
		['starLevel'] = 5,
		['needExp'] = 27300,
	};
		['575'] = {
		['id'] = 575,
		['level'] = 273,
		['starLevel'] = 5,
		['needExp'] = 27400,
	};
		['576'] = {
		['id'] = 576,
		['level'] = 274,
		['starLevel'] = 5,
		['needExp'] = 27500,
	};
		['577'] = {
		['id'] = 577,
		['level'] = 275,
		['starLevel'] = 5,
		['needExp'] = 27600,
	};
		['578'] = {
		['id'] = 578,
		['level'] = 276,
		['starLevel'] = 5,
		['needExp'] = 27700,
	};
		['579'] = {
		['id'] = 579,
		['level'] = 277,
		['starLevel'] = 5,
		['needExp'] = 27800,
	};
		['580'] = {
		['id'] = 580,
		['level'] = 278,
		['starLevel'] = 5,
		['needExp'] = 27900,
	};
		['581'] = {
		['id'] = 581,
		['level'] = 279,
		['starLevel'] = 5,
		['needExp'] = 28000,
	};
		['582'] = {
		['id'] = 582,
		['level'] = 280,
		['starLevel'] = 5,
		['needExp'] = 28100,
	};
		['583'] = {
		['id'] = 583,
		['level'] = 281,
		['starLevel'] = 5,
		['needExp'] = 28200,
	};
		['584'] = {
		['id'] = 584,
		['level'] = 282,
		['starLevel'] = 5,
		['needExp'] = 28300,
	};
		['585'] = {
		['id'] = 585,
		['level'] = 283,
		['starLevel'] = 5,
		['needExp'] = 28400,
	};
		['586'] = {
		['id'] = 586,
		['level'] = 284,
		['starLevel'] = 5,
		['needExp'] = 28500,
	};
		['587'] = {
		['id'] = 587,
		['level'] = 285,
		['starLevel'] = 5,
		['needExp'] = 28600,
	};
		['588'] = {
		['id'] = 588,
		['level'] = 286,
		['starLevel'] = 5,
		['needExp'] = 28700,
	};
		['589'] = {
		['id'] = 589,
		['level'] = 287,
		['starLevel'] = 5,
		['needExp'] = 28800,
	};
		['590'] = {
		['id'] = 590,
		['level'] = 288,
		['starLevel'] = 5,
		['needExp'] = 28900,
	};
		['591'] = {
		['id'] = 591,
		['level'] = 289,
		['starLevel'] = 5,
		['needExp'] = 29000,
	};
		['592'] = {
		['id'] = 592,
		['level'] = 290,
		['starLevel'] = 5,
		['needExp'] = 29100,
	};
		['593'] = {
		['id'] = 593,
		['level'] = 291,
		['starLevel'] = 5,
		['needExp'] = 29200,
	};
		['594'] = {
		['id'] = 594,
		['level'] = 292,
		['starLevel'] = 5,
		['needExp'] = 29300,
	};
		['595'] = {
		['id'] = 595,
		['level'] = 293,
		['starLevel'] = 5,
		['needExp'] = 29400,
	};
		['596'] = {
		['id'] = 596,
		['level'] = 294,
		['starLevel'] = 5,
		['needExp'] = 29500,
	};
		['597'] = {
		['id'] = 597,
		['level'] = 295,
		['starLevel'] = 5,
		['needExp'] = 29600,
	};
		['598'] = {
		['id'] = 598,
		['level'] = 296,
		['starLevel'] = 5,
		['needExp'] = 29700,
	};
		['599'] = {
		['id'] = 599,
		['level'] = 297,
		['starLevel'] = 5,
		['needExp'] = 29800,
	};
		['600'] = {
		['id'] = 600,
		['level'] = 298,
		['starLevel'] = 5,
		['needExp'] = 29900,
	};
		['601'] = {
		['id'] = 601,
		['level'] = 299,
		['starLevel'] = 5,
		['needExp'] = 30000,
	};
		['602'] = {
		['id'] = 602,
		['level'] = 300,
		['starLevel'] = 5,
		['needExp'] = 30100,
	};
		['603'] = {
		['id'] = 603,
		['level'] = 0,
		['starLevel'] = 6,
		['needExp'] = 120,
	};
		['604'] = {
		['id'] = 604,
		['level'] = 1,
		['starLevel'] = 6,
		['needExp'] = 240,
	};
		['605'] = {
		['id'] = 605,
		['level'] = 2,
		['starLevel'] = 6,
		['needExp'] = 360,
	};
		['606'] = {
		['id'] = 606,
		['level'] = 3,
		['starLevel'] = 6,
		['needExp'] = 480,
	};
		['607'] = {
		['id'] = 607,
		['level'] = 4,
		['starLevel'] = 6,
		['needExp'] = 600,
	};
		['608'] = {
		['id'] = 608,
		['level'] = 5,
		['starLevel'] = 6,
		['needExp'] = 720,
	};
		['609'] = {
		['id'] = 609,
		['level'] = 6,
		['starLevel'] = 6,
		['needExp'] = 840,
	};
		['610'] = {
		['id'] = 610,
		['level'] = 7,
		['starLevel'] = 6,
		['needExp'] = 960,
	};
		['611'] = {
		['id'] = 611,
		['level'] = 8,
		['starLevel'] = 6,
		['needExp'] = 1080,
	};
		['612'] = {
		['id'] = 612,
		['level'] = 9,
		['starLevel'] = 6,
		['needExp'] = 1200,
	};
		['613'] = {
		['id'] = 613,
		['level'] = 10,
		['starLevel'] = 6,
		['needExp'] = 1320,
	};
		['614'] = {
		['id'] = 614,
		['level'] = 11,
		['starLevel'] = 6,
		['needExp'] = 1440,
	};
		['615'] = {
		['id'] = 615,
		['level'] = 12,
		['starLevel'] = 6,
		['needExp'] = 1560,
	};
		['616'] = {
		['id'] = 616,
		['level'] = 13,
		['starLevel'] = 6,
		['needExp'] = 1680,
	};
		['617'] = {
		['id'] = 617,
		['level'] = 14,
		['starLevel'] = 6,
		['needExp'] = 1800,
	};
		['618'] = {
		['id'] = 618,
		['level'] = 15,
		['starLevel'] = 6,
		['needExp'] = 1920,
	};
		['619'] = {
		['id'] = 619,
		['level'] = 16,
		['starLevel'] = 6,
		['needExp'] = 2040,
	};
		['620'] = {
		['id'] = 620,
		['level'] = 17,
		['starLevel'] = 6,
		['needExp'] = 2160,
	};
		['621'] = {
		['id'] = 621,
		['level'] = 18,
		['starLevel'] = 6,
		['needExp'] = 2280,
	};
		['622'] = {
		['id'] = 622,
		['level'] = 19,
		['starLevel'] = 6,
		['needExp'] = 2400,
	};
		['623'] = {
		['id'] = 623,
		['level'] = 20,
		['starLevel'] = 6,
		['needExp'] = 2520,
	};
		['624'] = {
		['id'] = 624,
		['level'] = 21,
		['starLevel'] = 6,
		['needExp'] = 2640,
	};
		['625'] = {
		['id'] = 625,
		['level'] = 22,
		['starLevel'] = 6,
		['needExp'] = 2760,
	};
		['626'] = {
		['id'] = 626,
		['level'] = 23,
		['starLevel'] = 6,
		['needExp'] = 2880,
	};
		['627'] = {
		['id'] = 627,
		['level'] = 24,
		['starLevel'] = 6,
		['needExp'] = 3000,
	};
		['628'] = {
		['id'] = 628,
		['level'] = 25,
		['starLevel'] = 6,
		['needExp'] = 3120,
	};
		['629'] = {
		['id'] = 629,
		['level'] = 26,
		['starLevel'] = 6,
		['needExp'] = 3240,
	};
		['630'] = {
		['id'] = 630,
		['level'] = 27,
		['starLevel'] = 6,
		['needExp'] = 3360,
	};
		['631'] = {
		['id'] = 631,
		['level'] = 28,
		['starLevel'] = 6,
		['needExp'] = 3480,
	};
		['632'] = {
		['id'] = 632,
		['level'] = 29,
		['starLevel'] = 6,
		['needExp'] = 3600,
	};
		['633'] = {
		['id'] = 633,
		['level'] = 30,
		['starLevel'] = 6,
		['needExp'] = 3720,
	};
		['634'] = {
		['id'] = 634,
		['level'] = 31,
		['starLevel'] = 6,
		['needExp'] = 3840,
	};
		['635'] = {
		['id'] = 635,
		['level'] = 32,
		['starLevel'] = 6,
		['needExp'] = 3960,
	};
		['636'] = {
		['id'] = 636,
		['level'] = 33,
		['starLevel'] = 6,
		['needExp'] = 4080,
	};
		['637'] = {
		['id'] = 637,
		['level'] = 34,
		['starLevel'] = 6,
		['needExp'] = 4200,
	};
		['638'] = {
		['id'] = 638,
		['level'] = 35,
		['starLevel'] = 6,
		['needExp'] = 4320,
	};
		['639'] = {
		['id'] = 639,
		['level'] = 36,
		['starLevel'] = 6,
		['needExp'] = 4440,
	};
		['640'] = {
		['id'] = 640,
		['level'] = 37,
		['starLevel'] = 6,
		['needExp'] = 4560,
	};
		['641'] = {
		['id'] = 641,
		['level'] = 38,
		['starLevel'] = 6,
		['needExp'] = 4680,
	};
		['642'] = {
		['id'] = 642,
		['level'] = 39,
		['starLevel'] = 6,
		['needExp'] = 4800,
	};
		['643'] = {
		['id'] = 643,
		['level'] = 40,
		['starLevel'] = 6,
		['needExp'] = 4920,
	};
		['644'] = {
		['id'] = 644,
		['level'] = 41,
		['starLevel'] = 6,
		['needExp'] = 5040,
	};
		['645'] = {
		['id'] = 645,
		['level'] = 42,
		['starLevel'] = 6,
		['needExp'] = 5160,
	};
		['646'] = {
		['id'] = 646,
		['level'] = 43,
		['starLevel'] = 6,
		['needExp'] = 5280,
	};
		['647'] = {
		['id'] = 647,
		['level'] = 44,
		['starLevel'] = 6,
		['needExp'] = 5400,
	};
		['648'] = {
		['id'] = 648,
		['level'] = 45,
		['starLevel'] = 6,
		['needExp'] = 5520,
	};
		['649'] = {
		['id'] = 649,
		['level'] = 46,
		['starLevel'] = 6,
		['needExp'] = 5640,
	};
		['650'] = {
		['id'] = 650,
		['level'] = 47,
		['starLevel'] = 6,
		['needExp'] = 5760,
	};
		['651'] = {
		['id'] = 651,
		['level'] = 48,
		['starLevel'] = 6,
		['needExp'] = 5880,
	};
		['652'] = {
		['id'] = 652,
		['level'] = 49,
		['starLevel'] = 6,
		['needExp'] = 6000,
	};
		['653'] = {
		['id'] = 653,
		['level'] = 50,
		['starLevel'] = 6,
		['needExp'] = 6120,
	};
		['654'] = {
		['id'] = 654,
		['level'] = 51,
		['starLevel'] = 6,
		['needExp'] = 6240,
	};
		['655'] = {
		['id'] = 655,
		['level'] = 52,
		['starLevel'] = 6,
		['needExp'] = 6360,
	};
		['656'] = {
		['id'] = 656,
		['level'] = 53,
		['starLevel'] = 6,
		['needExp'] = 6480,
	};
		['657'] = {
		['id'] = 657,
		['level'] = 54,
		['starLevel'] = 6,
		['needExp'] = 6600,
	};
		['658'] = {
		['id'] = 658,
		['level'] = 55,
		['starLevel'] = 6,
		['needExp'] = 6720,
	};
		['659'] = {
		['id'] = 659,
		['level'] = 56,
		['starLevel'] = 6,
		['needExp'] = 6840,
	};
		['660'] = {
		['id'] = 660,
		['level'] = 57,
		['starLevel'] = 6,
		['needExp'] = 6960,
	};
		['661'] = {
		['id'] = 661,
		['level'] = 58,
		['starLevel'] = 6,
		['needExp'] = 7080,
	};
		['662'] = {
		['id'] = 662,
		['level'] = 59,
		['starLevel'] = 6,
		['needExp'] = 7200,
	};
		['663'] = {
		['id'] = 663,
		['level'] = 60,
		['starLevel'] = 6,
		['needExp'] = 7320,
	};
		['664'] = {
		['id'] = 664,
		['level'] = 61,
		['starLevel'] = 6,
		['needExp'] = 7440,
	};
		['665'] = {
		['id'] = 665,
		['level'] = 62,
		['starLevel'] = 6,
		['needExp'] = 7560,
	};
		['666'] = {
		['id'] = 666,
		['level'] = 63,
		['starLevel'] = 6,
		['needExp'] = 7680,
	};
		['667'] = {
		['id'] = 667,
		['level'] = 64,
		['starLevel'] = 6,
		['needExp'] = 7800,
	};
		['668'] = {
		['id'] = 668,
		['level'] = 65,
		['starLevel'] = 6,
		['needExp'] = 7920,
	};
		['669'] = {
		['id'] = 669,
		['level'] = 66,
		['starLevel'] = 6,
		['needExp'] = 8040,
	};
		['670'] = {
		['id'] = 670,
		['level'] = 67,
		['starLevel'] = 6,
		['needExp'] = 8160,
	};
		['671'] = {
		['id'] = 671,
		['level'] = 68,
		['starLevel'] = 6,
		['needExp'] = 8280,
	};
		['672'] = {
		['id'] = 672,
		['level'] = 69,
		['starLevel'] = 6,
		['needExp'] = 8400,
	};
		['673'] = {
		['id'] = 673,
		['level'] = 70,
		['starLevel'] = 6,
		['needExp'] = 8520,
	};
		['674'] = {
		['id'] = 674,
		['level'] = 71,
		['starLevel'] = 6,
		['needExp'] = 8640,
	};
		['675'] = {
		['id'] = 675,
		['level'] = 72,
		['starLevel'] = 6,
		['needExp'] = 8760,
	};
		['676'] = {
		['id'] = 676,
		['level'] = 73,
		['starLevel'] = 6,
		['needExp'] = 8880,
	};
		['677'] = {
		['id'] = 677,
		['level'] = 74,
		['starLevel'] = 6,
		['needExp'] = 9000,
	};
		['678'] = {
		['id'] = 678,
		['level'] = 75,
		['starLevel'] = 6,
		['needExp'] = 9120,
	};
		['679'] = {
		['id'] = 679,
		['level'] = 76,
		['starLevel'] = 6,
		['needExp'] = 9240,
	};
		['680'] = {
		['id'] = 680,
		['level'] = 77,
		['starLevel'] = 6,
		['needExp'] = 9360,
	};
		['681'] = {
		['id'] = 681,
		['level'] = 78,
		['starLevel'] = 6,
		['needExp'] = 9480,
	};
		['682'] = {
		['id'] = 682,
		['level'] = 79,
		['starLevel'] = 6,
		['needExp'] = 9600,
	};
		['683'] = {
		['id'] = 683,
		['level'] = 80,
		['starLevel'] = 6,
		['needExp'] = 9720,
	};
		['684'] = {
		['id'] = 684,
		['level'] = 81,
		['starLevel'] = 6,
		['needExp'] = 9840,
	};
		['685'] = {
		['id'] = 685,
		['level'] = 82,
		['starLevel'] = 6,
		['needExp'] = 9960,
	};
		['686'] = {
		['id'] = 686,
		['level'] = 83,
		['starLevel'] = 6,
		['needExp'] = 10080,
	};
		['687'] = {
		['id'] = 687,
		['level'] = 84,
		['starLevel'] = 6,
		['needExp'] = 10200,
	};
		['688'] = {
		['id'] = 688,
		['level'] = 85,
		['starLevel'] = 6,
		['needExp'] = 10320,
	};
		['689'] = {
		['id'] = 689,
		['level'] = 86,
		['starLevel'] = 6,
		['needExp'] = 10440,
	};
		['690'] = {
		['id'] = 690,
		['level'] = 87,
		['starLevel'] = 6,
		['needExp'] = 10560,
	};
		['691'] = {
		['id'] = 691,
		['level'] = 88,
		['starLevel'] = 6,
		['needExp'] = 10680,
	};
		['692'] = {
		['id'] = 692,
		['level'] = 89,
		['starLevel'] = 6,
		['needExp'] = 10800,
	};
		['693'] = {
		['id'] = 693,
		['level'] = 90,
		['starLevel'] = 6,
		['needExp'] = 10920,
	};
		['694'] = {
		['id'] = 694,
		['level'] = 91,
		['starLevel'] = 6,
		['needExp'] = 11040,
	};
		['695'] = {
		['id'] = 695,
		['level'] = 92,
		['starLevel'] = 6,
		['needExp'] = 11160,
	};
		['696'] = {
		['id'] = 696,
		['level'] = 93,
		['starLevel'] = 6,
		['needExp'] = 11280,
	};
		['697'] = {
		['id'] = 697,
		['level'] = 94,
		['starLevel'] = 6,
		['needExp'] = 11400,
	};
		['698'] = {
		['id'] = 698,
		['level'] = 95,
		['starLevel'] = 6,
		['needExp'] = 11520,
	};
		['699'] = {
		['id'] = 699,
		['level'] = 96,
		['starLevel'] = 6,
		['needExp'] = 11640,
	};
		['700'] = {
		['id'] = 700,
		['level'] = 97,
		['starLevel'] = 6,
		['needExp'] = 11760,
	};
		['701'] = {
		['id'] = 701,
		['level'] = 98,
		['starLevel'] = 6,
		['needExp'] = 11880,
	};
		['702'] = {
		['id'] = 702,
		['level'] = 99,
		['starLevel'] = 6,
		['needExp'] = 12000,
	};
		['703'] = {
		['id'] = 703,
		['level'] = 100,
		['starLevel'] = 6,
		['needExp'] = 12120,
	};
		['704'] = {
		['id'] = 704,
		['level'] = 101,
		['starLevel'] = 6,
		['needExp'] = 12240,
	};
		['705'] = {
		['id'] = 705,
		['level'] = 102,
		['starLevel'] = 6,
		['needExp'] = 12360,
	};
		['706'] = {
		['id'] = 706,
		['level'] = 103,
		['starLevel'] = 6,
		['needExp'] = 12480,
	};
		['707'] = {
		['id'] = 707,
		['level'] = 104,
		['starLevel'] = 6,
		['needExp'] = 12600,
	};
		['708'] = {
		['id'] = 708,
		['level'] = 105,
		['starLevel'] = 6,
		['needExp'] = 12720,
	};
		['709'] = {
		['id'] = 709,
		['level'] = 106,
		['starLevel'] = 6,
		['needExp'] = 12840,
	};
		['710'] = {
		['id'] = 710,
		['level'] = 107,
		['starLevel'] = 6,
		['needExp'] = 12960,
	};
		['711'] = {
		['id'] = 711,
		['level'] = 108,
		['starLevel'] = 6,
		['needExp'] = 13080,
	};
		['712'] = {
		['id'] = 712,
		['level'] = 109,
		['starLevel'] = 6,
		['needExp'] = 13200,
	};
		['713'] = {
		['id'] = 713,
		['level'] = 110,
		['starLevel'] = 6,
		['needExp'] = 13320,
	};
		['714'] = {
		['id'] = 714,
		['level'] = 111,
		['starLevel'] = 6,
		['needExp'] = 13440,
	};
		['715'] = {
		['id'] = 715,
		['level'] = 112,
		['starLevel'] = 6,
		['needExp'] = 13560,
	};
		['716'] = {
		['id'] = 716,
		['level'] = 113,
		['starLevel'] = 6,
		['needExp'] = 13680,
	};
		['717'] = {
		['id'] = 717,
		['level'] = 114,
		['starLevel'] = 6,
		['needExp'] = 13800,
	};
		['718'] = {
		['id'] = 718,
		['level'] = 115,
		['starLevel'] = 6,
		['needExp'] = 13920,
	};
		['719'] = {
		['id'] = 719,
		['level'] = 116,
		['starLevel'] = 6,
		['needExp'] = 14040,
	};
		['720'] = {
		['id'] = 720,
		['level'] = 117,
		['starLevel'] = 6,
		['needExp'] = 14160,
	};
		['721'] = {
		['id'] = 721,
		['level'] = 118,
		['starLevel'] = 6,
		['needExp'] = 14280,
	};
		['722'] = {
		['id'] = 722,
		['level'] = 119,
		['starLevel'] = 6,
		['needExp'] = 14400,
	};
		['723'] = {
		['id'] = 723,
		['level'] = 120,
		['starLevel'] = 6,
		['needExp'] = 14520,
	};
		['724'] = {
		['id'] = 724,
		['level'] = 121,
		['starLevel'] = 6,
		['needExp'] = 14640,
	};
		['725'] = {
		['id'] = 725,
		['level'] = 122,
		['starLevel'] = 6,
		['needExp'] = 14760,
	};
		['726'] = {
		['id'] = 726,
		['level'] = 123,
		['starLevel'] = 6,
		['needExp'] = 14880,
	};
		['727'] = {
		['id'] = 727,
		['level'] = 124,
		['starLevel'] = 6,
		['needExp'] = 15000,
	};
		['728'] = {
		['id'] = 728,
		['level'] = 125,
		['starLevel'] = 6,
		['needExp'] = 15120,
	};
		['729'] = {
		['id'] = 729,
		['level'] = 126,
		['starLevel'] = 6,
		['needExp'] = 15240,
	};
		['730'] = {
		['id'] = 730,
		['level'] = 127,
		['starLevel'] = 6,
		['needExp'] = 15360,
	};
		['731'] = {
		['id'] = 731,
		['level'] = 128,
		['starLevel'] = 6,
		['needExp'] = 15480,
	};
		['732'] = {
		['id'] = 732,
		['level'] = 129,
		['starLevel'] = 6,
		['needExp'] = 15600,
	};
		['733'] = {
		['id'] = 733,
		['level'] = 130,
		['starLevel'] = 6,
		['needExp'] = 15720,
	};
		['734'] = {
		['id'] = 734,
		['level'] = 131,
		['starLevel'] = 6,
		['needExp'] = 15840,
	};
		['735'] = {
		['id'] = 735,
		['level'] = 132,
		['starLevel'] = 6,
		['needExp'] = 15960,
	};
		['736'] = {
		['id'] = 736,
		['level'] = 133,
		['starLevel'] = 6,
		['needExp'] = 16080,
	};
		['737'] = {
		['id'] = 737,
		['level'] = 134,
		['starLevel'] = 6,
		['needExp'] = 16200,
	};
		['738'] = {
		['id'] = 738,
		['level'] = 135,
		['starLevel'] = 6,
		['needExp'] = 16320,
	};
		['739'] = {
		['id'] = 739,
		['level'] = 136,
		['starLevel'] = 6,
		['needExp'] = 16440,
	};
		['740'] = {
		['id'] = 740,
		['level'] = 137,
		['starLevel'] = 6,
		['needExp'] = 16560,
	};
		['741'] = {
		['id'] = 741,
		['level'] = 138,
		['starLevel'] = 6,
		['needExp'] = 16680,
	};
		['742'] = {
		['id'] = 742,
		['level'] = 139,
		['starLevel'] = 6,
		['needExp'] = 16800,
	};
		['743'] = {
		['id'] = 743,
		['level'] = 140,
		['starLevel'] = 6,
		['needExp'] = 16920,
	};
		['744'] = {
		['id'] = 744,
		['level'] = 141,
		['starLevel'] = 6,
		['needExp'] = 17040,
	};
		['745'] = {
		['id'] = 745,
		['level'] = 142,
		['starLevel'] = 6,
		['needExp'] = 17160,
	};
		['746'] = {
		['id'] = 746,
		['level'] = 143,
		['starLevel'] = 6,
		['needExp'] = 17280,
	};
		['747'] = {
		['id'] = 747,
		['level'] = 144,
		['starLevel'] = 6,
		['needExp'] = 17400,
	};
		['748'] = {
		['id'] = 748,
		['level'] = 145,
		['starLevel'] = 6,
		['needExp'] = 17520,
	};
		['749'] = {
		['id'] = 749,
		['level'] = 146,
		['starLevel'] = 6,
		['needExp'] = 17640,
	};
		['750'] = {
		['id'] = 750,
		['level'] = 147,
		['starLevel'] = 6,
		['needExp'] = 17760,
	};
		['751'] = {
		['id'] = 751,
		['level'] = 148,
		['starLevel'] = 6,
		['needExp'] = 17880,
	};
		['752'] = {
		['id'] = 752,
		['level'] = 149,
		['starLevel'] = 6,
		['needExp'] = 18000,
	};
		['753'] = {
		['id'] = 753,
		['level'] = 150,
		['starLevel'] = 6,
		['needExp'] = 18120,
	};
		['754'] = {
		['id'] = 754,
		['level'] = 151,
		['starLevel'] = 6,
		['needExp'] = 18240,
	};
		['755'] = {
		['id'] = 755,
		['level'] = 152,
		['starLevel'] = 6,
		['needExp'] = 18360,
	};
		['756'] = {
		['id'] = 756,
		['level'] = 153,
		['starLevel'] = 6,
		['needExp'] = 18480,
	};
		['757'] = {
		['id'] = 757,
		['level'] = 154,
		['starLevel'] = 6,
		['needExp'] = 18600,
	};
		['758'] = {
		['id'] = 758,
		['level'] = 155,
		['starLevel'] = 6,
		['needExp'] = 18720,
	};
		['759'] = {
		['id'] = 759,
		['level'] = 156,
		['starLevel'] = 6,
		['needExp'] = 18840,
	};
		['760'] = {
		['id'] = 760,
		['level'] = 157,
		['starLevel'] = 6,
		['needExp'] = 18960,
	};
		['761'] = {
		['id'] = 761,
		['level'] = 158,
		['starLevel'] = 6,
		['needExp'] = 19080,
	};
		['762'] = {
		['id'] = 762,
		['level'] = 159,
		['starLevel'] = 6,
		['needExp'] = 19200,
	};
		['763'] = {
		['id'] = 763,
		['level'] = 160,
		['starLevel'] = 6,
		['needExp'] = 19320,
	};
		['764'] = {
		['id'] = 764,
		['level'] = 161,
		['starLevel'] = 6,
		['needExp'] = 19440,
	};
		['765'] = {
		['id'] = 765,
		['level'] = 162,
		['starLevel'] = 6,
		['needExp'] = 19560,
	};
		['766'] = {
		['id'] = 766,
		['level'] = 163,
		['starLevel'] = 6,
		['needExp'] = 19680,
	};
		['767'] = {
		['id'] = 767,
		['level'] = 164,
		['starLevel'] = 6,
		['needExp'] = 19800,
	};
		['768'] = {
		['id'] = 768,
		['level'] = 165,
		['starLevel'] = 6,
		['needExp'] = 19920,
	};
		['769'] = {
		['id'] = 769,
		['level'] = 166,
		['starLevel'] = 6,
		['needExp'] = 20040,
	};
		['770'] = {
		['id'] = 770,
		['level'] = 167,
		['starLevel'] = 6,
		['needExp'] = 20160,
	};
		['771'] = {
		['id'] = 771,
		['level'] = 168,
		['starLevel'] = 6,
		['needExp'] = 20280,
	};
		['772'] = {
		['id'] = 772,
		['level'] = 169,
		['starLevel'] = 6,
		['needExp'] = 20400,
	};
		['773'] = {
		['id'] = 773,
		['level'] = 170,
		['starLevel'] = 6,
		['needExp'] = 20520,
	};
		['774'] = {
		['id'] = 774,
		['level'] = 171,
		['starLevel'] = 6,
		['needExp'] = 20640,
	};
		['775'] = {
		['id'] = 775,
		['level'] = 172,
		['starLevel'] = 6,
		['needExp'] = 20760,
	};
		['776'] = {
		['id'] = 776,
		['level'] = 173,
		['starLevel'] = 6,
		['needExp'] = 20880,
	};
		['777'] = {
		['id'] = 777,
		['level'] = 174,
		['starLevel'] = 6,
		['needExp'] = 21000,
	};
		['778'] = {
		['id'] = 778,
		['level'] = 175,
		['starLevel'] = 6,
		['needExp'] = 21120,
	};
		['779'] = {
		['id'] = 779,
		['level'] = 176,
		['starLevel'] = 6,
		['needExp'] = 21240,
	};
		['780'] = {
		['id'] = 780,
		['level'] = 177,
		['starLevel'] = 6,
		['needExp'] = 21360,
	};
		['781'] = {
		['id'] = 781,
		['level'] = 178,
		['starLevel'] = 6,
		['needExp'] = 21480,
	};
		['782'] = {
		['id'] = 782,
		['level'] = 179,
		['starLevel'] = 6,
		['needExp'] = 21600,
	};
		['783'] = {
		['id'] = 783,
		['level'] = 180,
		['starLevel'] = 6,
		['needExp'] = 21720,
	};
		['784'] = {
		['id'] = 784,
		['level'] = 181,
		['starLevel'] = 6,
		['needExp'] = 21840,
	};
		['785'] = {
		['id'] = 785,
		['level'] = 182,
		['starLevel'] = 6,
		['needExp'] = 21960,
	};
		['786'] = {
		['id'] = 786,
		['level'] = 183,
		['starLevel'] = 6,
		['needExp'] = 22080,
	};
		['787'] = {
		['id'] = 787,
		['level'] = 184,
		['starLevel'] = 6,
		['needExp'] = 22200,
	};
		['788'] = {
		['id'] = 788,
		['level'] = 185,
		['starLevel'] = 6,
		['needExp'] = 22320,
	};
		['789'] = {
		['id'] = 789,
		['level'] = 186,
		['starLevel'] = 6,
		['needExp'] = 22440,
	};
		['790'] = {
		['id'] = 790,
		['level'] = 187,
		['starLevel'] = 6,
		['needExp'] = 22560,
	};
		['791'] = {
		['id'] = 791,
		['level'] = 188,
		['starLevel'] = 6,
		['needExp'] = 22680,
	};
		['792'] = {
		['id'] = 792,
		['level'] = 189,
		['starLevel'] = 6,
		['needExp'] = 22800,
	};
		['793'] = {
		['id'] = 793,
		['level'] = 190,
		['starLevel'] = 6,
		['needExp'] = 22920,
	};
		['794'] = {
		['id'] = 794,
		['level'] = 191,
		['starLevel'] = 6,
		['needExp'] = 23040,
	};
		['795'] = {
		['id'] = 795,
		['level'] = 192,
		['starLevel'] = 6,
		['needExp'] = 23160,
	};
		['796'] = {
		['id'] = 796,
		['level'] = 193,
		['starLevel'] = 6,
		['needExp'] = 23280,
	};
		['797'] = {
		['id'] = 797,
		['level'] = 194,
		['starLevel'] = 6,
		['needExp'] = 23400,
	};
		['798'] = {
		['id'] = 798,
		['level'] = 195,
		['starLevel'] = 6,
		['needExp'] = 23520,
	};
		['799'] = {
		['id'] = 799,
		['level'] = 196,
		['starLevel'] = 6,
		['needExp'] = 23640,
	};
		['800'] = {
		['id'] = 800,
		['level'] = 197,
		['starLevel'] = 6,
		['needExp'] = 23760,
	};
		['801'] = {
		['id'] = 801,
		['level'] = 198,
		['starLevel'] = 6,
		['needExp'] = 23880,
	};
		['802'] = {
		['id'] = 802,
		['level'] = 199,
		['starLevel'] = 6,
		['needExp'] = 24000,
	};
		['803'] = {
		['id'] = 803,
		['level'] = 200,
		['starLevel'] = 6,
		['needExp'] = 24120,
	};
		['804'] = {
		['id'] = 804,
		['level'] = 201,
		['starLevel'] = 6,
		['needExp'] = 24240,
	};
		['805'] = {
		['id'] = 805,
		['level'] = 202,
		['starLevel'] = 6,
		['needExp'] = 24360,
	};
		['806'] = {
		['id'] = 806,
		['level'] = 203,
		['starLevel'] = 6,
		['needExp'] = 24480,
	};
		['807'] = {
		['id'] = 807,
		['level'] = 204,
		['starLevel'] = 6,
		['needExp'] = 24600,
	};
		['808'] = {
		['id'] = 808,
		['level'] = 205,
		['starLevel'] = 6,
		['needExp'] = 24720,
	};
		['809'] = {
		['id'] = 809,
		['level'] = 206,
		['starLevel'] = 6,
		['needExp'] = 24840,
	};
		['810'] = {
		['id'] = 810,
		['level'] = 207,
		['starLevel'] = 6,
		['needExp'] = 24960,
	};
		['811'] = {
		['id'] = 811,
		['level'] = 208,
		['starLevel'] = 6,
		['needExp'] = 25080,
	};
		['812'] = {
		['id'] = 812,
		['level'] = 209,
		['starLevel'] = 6,
		['needExp'] = 25200,
	};
		['813'] = {
		['id'] = 813,
		['level'] = 210,
		['starLevel'] = 6,
		['needExp'] = 25320,
	};
		['814'] = {
		['id'] = 814,
		['level'] = 211,
		['starLevel'] = 6,
		['needExp'] = 25440,
	};
		['815'] = {
		['id'] = 815,
		['level'] = 212,
		['starLevel'] = 6,
		['needExp'] = 25560,
	};
		['816'] = {
		['id'] = 816,
		['level'] = 213,
		['starLevel'] = 6,
		['needExp'] = 25680,
	};
		['817'] = {
		['id'] = 817,
		['level'] = 214,
		['starLevel'] = 6,
		['needExp'] = 25800,
	};
		['818'] = {
		['id'] = 818,
		['level'] = 215,
		['starLevel'] = 6,
		['needExp'] = 25920,
	};
		['819'] = {
		['id'] = 819,
		['level'] = 216,
		['starLevel'] = 6,
		['needExp'] = 26040,
	};
		['820'] = {
		['id'] = 820,
		['level'] = 217,
		['starLevel'] = 6,
		['needExp'] = 26160,
	};
		['821'] = {
		['id'] = 821,
		['level'] = 218,
		['starLevel'] = 6,
		['needExp'] = 26280,
	};
		['822'] = {
		['id'] = 822,
		['level'] = 219,
		['starLevel'] = 6,
		['needExp'] = 26400,
	};
		['823'] = {
		['id'] = 823,
		['level'] = 220,
		['starLevel'] = 6,
		['needExp'] = 26520,
	};
		['824'] = {
		['id'] = 824,
		['level'] = 221,
		['starLevel'] = 6,
		['needExp'] = 26640,
	};
		['825'] = {
		['id'] = 825,
		['level'] = 222,
		['starLevel'] = 6,
		['needExp'] = 26760,
	};
		['826'] = {
		['id'] = 826,
		['level'] = 223,
		['starLevel'] = 6,
		['needExp'] = 26880,
	};
		['827'] = {
		['id'] = 827,
		['level'] = 224,
		['starLevel'] = 6,
		['needExp'] = 27000,
	};
		['828'] = {
		['id'] = 828,
		['level'] = 225,
		['starLevel'] = 6,
		['needExp'] = 27120,
	};
		['829'] = {
		['id'] = 829,
		['level'] = 226,
		['starLevel'] = 6,
		['needExp'] = 27240,
	};
		['830'] = {
		['id'] = 830,
		['level'] = 227,
		['starLevel'] = 6,
		['needExp'] = 27360,
	};
		['831'] = {
		['id'] = 831,
		['level'] = 228,
		['starLevel'] = 6,
		['needExp'] = 27480,
	};
		['832'] = {
		['id'] = 832,
		['level'] = 229,
		['starLevel'] = 6,
		['needExp'] = 27600,
	};
		['833'] = {
		['id'] = 833,
		['level'] = 230,
		['starLevel'] = 6,
		['needExp'] = 27720,
	};
		['834'] = {
		['id'] = 834,
		['level'] = 231,
		['starLevel'] = 6,
		['needExp'] = 27840,
	};
		['835'] = {
		['id'] = 835,
		['level'] = 232,
		['starLevel'] = 6,
		['needExp'] = 27960,
	};
		['836'] = {
		['id'] = 836,
		['level'] = 233,
		['starLevel'] = 6,
		['needExp'] = 28080,
	};
		['837'] = {
		['id'] = 837,
		['level'] = 234,
		['starLevel'] = 6,
		['needExp'] = 28200,
	};
		['838'] = {
		['id'] = 838,
		['level'] = 235,
		['starLevel'] = 6,
		['needExp'] = 28320,
	};
		['839'] = {
		['id'] = 839,
		['level'] = 236,
		['starLevel'] = 6,
		['needExp'] = 28440,
	};
		['840'] = {
		['id'] = 840,
		['level'] = 237,
		['starLevel'] = 6,
		['needExp'] = 28560,
	};
		['841'] = {
		['id'] = 841,
		['level'] = 238,
		['starLevel'] = 6,
		['needExp'] = 28680,
	};
		['842'] = {
		['id'] = 842,
		['level'] = 239,
		['starLevel'] = 6,
		['needExp'] = 28800,
	};
		['843'] = {
		['id'] = 843,
		['level'] = 240,
		['starLevel'] = 6,
		['needExp'] = 28920,
	};
		['844'] = {
		['id'] = 844,
		['level'] = 241,
		['starLevel'] = 6,
		['needExp'] = 29040,
	};
		['845'] = {
		['id'] = 845,
		['level'] = 242,
		['starLevel'] = 6,
		['needExp'] = 29160,
	};
		['846'] = {
		['id'] = 846,
		['level'] = 243,
		['starLevel'] = 6,
		['needExp'] = 29280,
	};
		['847'] = {
		['id'] = 847,
		['level'] = 244,
		['starLevel'] = 6,
		['needExp'] = 29400,
	};
		['848'] = {
		['id'] = 848,
		['level'] = 245,
		['starLevel'] = 6,
		['needExp'] = 29520,
	};
		['849'] = {
		['id'] = 849,
		['level'] = 246,
		['starLevel'] = 6,
		['needExp'] = 29640,
	};
		['850'] = {
		['id'] = 850,
		['level'] = 247,
		['starLevel'] = 6,
		['needExp'] = 29760,
	};
		['851'] = {
		['id'] = 851,
		['level'] = 248,
		['starLevel'] = 6,
		['needExp'] = 29880,
	};
		['852'] = {
		['id'] = 852,
		['level'] = 249,
		['starLevel'] = 6,
		['needExp'] = 30000,
	};
		['853'] = {
		['id'] = 853,
		['level'] = 250,
		['starLevel'] = 6,
		['needExp'] = 30120,
	};
		['854'] = {
		['id'] = 854,
		['level'] = 251,
		['starLevel'] = 6,
		['needExp'] = 30240,
	};
		['855'] = {
		['id'] = 855,
		['level'] = 252,
		['starLevel'] = 6,
		['needExp'] = 30360,
	};
		['856'] = {
		['id'] = 856,
		['level'] = 253,
		['starLevel'] = 6,
		['needExp'] = 30480,
	};
		['857'] = {
		['id'] = 857,
		['level'] = 254,
		['starLevel'] = 6,
		['needExp'] = 30600,
	};
		['858'] = {
		['id'] = 858,
		['level'] = 255,
		['starLevel'] = 6,
		['needExp'] = 30720,
	};
		['859'] = {
		['id'] = 859,
		['level'] = 256,
		['starLevel'] = 6,
		['needExp'] = 30840,
	};
		['860'] = {
		['id'] = 860,
		['level'] = 257,
		['starLevel'] = 6,
		['needExp'] = 30960,
	};
		['861'] = {
		['id'] = 861,
		['level'] = 258,
		['starLevel'] = 6,
		['needExp'] = 31080,
	};
		['862'] = {
		['id'] = 862,
		['level'] = 259,
		['starLevel'] = 6,
		['needExp'] = 31200,
	};
		['863'] = {
		['id'] = 863,
		['level'] = 260,
		['starLevel'] = 6,
		['needExp'] = 31320,
	};
		['864'] = {
		['id'] = 864,
		['level'] = 261,
		['starLevel'] = 6,
		['needExp'] = 31440,
	};
		['865'] = {
		['id'] = 865,
		['level'] = 262,
		['starLevel'] = 6,
		['needExp'] = 31560,
	};
		['866'] = {
		['id'] = 866,
		['level'] = 263,
		['starLevel'] = 6,
		['needExp'] = 31680,
	};
		['867'] = {
		['id'] = 867,
		['level'] = 264,
		['starLevel'] = 6,
		['needExp'] = 31800,
	};
		['868'] = {
		['id'] = 868,
		['level'] = 265,
		['starLevel'] = 6,
		['needExp'] = 31920,
	};
		['869'] = {
		['id'] = 869,
		['level'] = 266,
		['starLevel'] = 6,
		['needExp'] = 32040,
	};
		['870'] = {
		['id'] = 870,
		['level'] = 267,
		['starLevel'] = 6,
		['needExp'] = 32160,
	};
		['871'] = {
		['id'] = 871,
		['level'] = 268,
		['starLevel'] = 6,
		['needExp'] = 32280,
	};
		['872'] = {
		['id'] = 872,
		['level'] = 269,
		['starLevel'] = 6,
		['needExp'] = 32400,
	};
		['873'] = {
		['id'] = 873,
		['level'] = 270,
		['starLevel'] = 6,
		['needExp'] = 32520,
	};
		['874'] = {
		['id'] = 874,
		['level'] = 271,
		['starLevel'] = 6,
		['needExp'] = 32640,
	};
		['875'] = {
		['id'] = 875,
		['level'] = 272,
		['starLevel'] = 6,
		['needExp'] = 32760,
	};
		['876'] = {
		['id'] = 876,
		['level'] = 273,
		['starLevel'] = 6,
		['needExp'] = 32880,
	};
		['877'] = {
		['id'] = 877,
		['level'] = 274,
		['starLevel'] = 6,
		['needExp'] = 33000,
	};
		['878'] = {
		['id'] = 878,
		['level'] = 275,
		['starLevel'] = 6,
		['needExp'] = 33120,
	};
		['879'] = {
		['id'] = 879,
		['level'] = 276,
		['starLevel'] = 6,
		['needExp'] = 33240,
	};
		['880'] = {
		['id'] = 880,
		['level'] = 277,
		['starLevel'] = 6,
		['needExp'] = 33360,
	};
		['881'] = {
		['id'] = 881,
		['level'] = 278,
		['starLevel'] = 6,
		['needExp'] = 33480,
	};
		['882'] = {
		['id'] = 882,
		['level'] = 279,
		['starLevel'] = 6,
		['needExp'] = 33600,
	};
		['883'] = {
		['id'] = 883,
		['level'] = 280,
		['starLevel'] = 6,
		['needExp'] = 33720,
	};
		['884'] = {
		['id'] = 884,
		['level'] = 281,
		['starLevel'] = 6,
		['needExp'] = 33840,
	};
		['885'] = {
		['id'] = 885,
		['level'] = 282,
		['starLevel'] = 6,
		['needExp'] = 33960,
	};
		['886'] = {
		['id'] = 886,
		['level'] = 283,
		['starLevel'] = 6,
		['needExp'] = 34080,
	};
		['887'] = {
		['id'] = 887,
		['level'] = 284,
		['starLevel'] = 6,
		['needExp'] = 34200,
	};
		['888'] = {
		['id'] = 888,
		['level'] = 285,
		['starLevel'] = 6,
		['needExp'] = 34320,
	};
		['889'] = {
		['id'] = 889,
		['level'] = 286,
		['starLevel'] = 6,
		['needExp'] = 34440,
	};
		['890'] = {
		['id'] = 890,
		['level'] = 287,
		['starLevel'] = 6,
		['needExp'] = 34560,
	};
		['891'] = {
		['id'] = 891,
		['level'] = 288,
		['starLevel'] = 6,
		['needExp'] = 34680,
	};
		['892'] = {
		['id'] = 892,
		['level'] = 289,
		['starLevel'] = 6,
		['needExp'] = 34800,
	};
		['893'] = {
		['id'] = 893,
		['level'] = 290,
		['starLevel'] = 6,
		['needExp'] = 34920,
	};
		['894'] = {
		['id'] = 894,
		['level'] = 291,
		['starLevel'] = 6,
		['needExp'] = 35040,
	};
		['895'] = {
		['id'] = 895,
		['level'] = 292,
		['starLevel'] = 6,
		['needExp'] = 35160,
	};
		['896'] = {
		['id'] = 896,
		['level'] = 293,
		['starLevel'] = 6,
		['needExp'] = 35280,
	};
		['897'] = {
		['id'] = 897,
		['level'] = 294,
		['starLevel'] = 6,
		['needExp'] = 35400,
	};
		['898'] = {
		['id'] = 898,
		['level'] = 295,
		['starLevel'] = 6,
		['needExp'] = 35520,
	};
		['899'] = {
		['id'] = 899,
		['level'] = 296,
		['starLevel'] = 6,
		['needExp'] = 35640,
	};
		['900'] = {
		['id'] = 900,
		['level'] = 297,
		['starLevel'] = 6,
		['needExp'] = 35760,
	};
		['901'] = {
		['id'] = 901,
		['level'] = 298,
		['starLevel'] = 6,
		['needExp'] = 35880,
	};
		['902'] = {
		['id'] = 902,
		['level'] = 299,
		['starLevel'] = 6,
		['needExp'] = 36000,
	};
		['903'] = {
		['id'] = 903,
		['level'] = 300,
		['starLevel'] = 6,
		['needExp'] = 36120,
	};
		['904'] = {
		['id'] = 904,
		['level'] = 0,
		['starLevel'] = 7,
		['needExp'] = 140,
	};
		['905'] = {
		['id'] = 905,
		['level'] = 1,
		['starLevel'] = 7,
		['needExp'] = 280,
	};
		['906'] = {
		['id'] = 906,
		['level'] = 2,
		['starLevel'] = 7,
		['needExp'] = 420,
	};
		['907'] = {
		['id'] = 907,
		['level'] = 3,
		['starLevel'] = 7,
		['needExp'] = 560,
	};
		['908'] = {
		['id'] = 908,
		['level'] = 4,
		['starLevel'] = 7,
		['needExp'] = 700,
	};
		['909'] = {
		['id'] = 909,
		['level'] = 5,
		['starLevel'] = 7,
		['needExp'] = 840,
	};
		['910'] = {
		['id'] = 910,
		['level'] = 6,
		['starLevel'] = 7,
		['needExp'] = 980,
	};
		['911'] = {
		['id'] = 911,
		['level'] = 7,
		['starLevel'] = 7,
		['needExp'] = 1120,
	};
		['912'] = {
		['id'] = 912,
		['level'] = 8,
		['starLevel'] = 7,
		['needExp'] = 1260,
	};
		['913'] = {
		['id'] = 913,
		['level'] = 9,
		['starLevel'] = 7,
		['needExp'] = 1400,
	};
		['914'] = {
		['id'] = 914,
		['level'] = 10,
		['starLevel'] = 7,
		['needExp'] = 1540,
	};
		['915'] = {
		['id'] = 915,
		['level'] = 11,
		['starLevel'] = 7,
		['needExp'] = 1680,
	};
		['916'] = {
		['id'] = 916,
		['level'] = 12,
		['starLevel'] = 7,
		['needExp'] = 1820,
	};
		['917'] = {
		['id'] = 917,
		['level'] = 13,
		['starLevel'] = 7,
		['needExp'] = 1960,
	};
		['918'] = {
		['id'] = 918,
		['level'] = 14,
		['starLevel'] = 7,
		['needExp'] = 2100,
	};
		['919'] = {
		['id'] = 919,
		['level'] = 15,
		['starLevel'] = 7,
		['needExp'] = 2240,
	};
		['920'] = {
		['id'] = 920,
		['level'] = 16,
		['starLevel'] = 7,
		['needExp'] = 2380,
	};
		['921'] = {
		['id'] = 921,
		['level'] = 17,
		['starLevel'] = 7,
		['needExp'] = 2520,
	};
		['922'] = {
		['id'] = 922,
		['level'] = 18,
		['starLevel'] = 7,
		['needExp'] = 2660,
	};
		['923'] = {
		['id'] = 923,
		['level'] = 19,
		['starLevel'] = 7,
		['needExp'] = 2800,
	};
		['924'] = {
		['id'] = 924,
		['level'] = 20,
		['starLevel'] = 7,
		['needExp'] = 2940,
	};
		['925'] = {
		['id'] = 925,
		['level'] = 21,
		['starLevel'] = 7,
		['needExp'] = 3080,
	};
		['926'] = {
		['id'] = 926,
		['level'] = 22,
		['starLevel'] = 7,
		['needExp'] = 3220,
	};
		['927'] = {
		['id'] = 927,
		['level'] = 23,
		['starLevel'] = 7,
		['needExp'] = 3360,
	};
		['928'] = {
		['id'] = 928,
		['level'] = 24,
		['starLevel'] = 7,
		['needExp'] = 3500,
	};
		['929'] = {
		['id'] = 929,
		['level'] = 25,
		['starLevel'] = 7,
		['needExp'] = 3640,
	};
		['930'] = {
		['id'] = 930,
		['level'] = 26,
		['starLevel'] = 7,
		['needExp'] = 3780,
	};
		['931'] = {
		['id'] = 931,
		['level'] = 27,
		['starLevel'] = 7,
		['needExp'] = 3920,
	};
		['932'] = {
		['id'] = 932,
		['level'] = 28,
		['starLevel'] = 7,
		['needExp'] = 4060,
	};
		['933'] = {
		['id'] = 933,
		['level'] = 29,
		['starLevel'] = 7,
		['needExp'] = 4200,
	};
		['934'] = {
		['id'] = 934,
		['level'] = 30,
		['starLevel'] = 7,
		['needExp'] = 4340,
	};
		['935'] = {
		['id'] = 935,
		['level'] = 31,
		['starLevel'] = 7,
		['needExp'] = 4480,
	};
		['936'] = {
		['id'] = 936,
		['level'] = 32,
		['starLevel'] = 7,
		['needExp'] = 4620,
	};
		['937'] = {
		['id'] = 937,
		['level'] = 33,
		['starLevel'] = 7,
		['needExp'] = 4760,
	};
		['938'] = {
		['id'] = 938,
		['level'] = 34,
		['starLevel'] = 7,
		['needExp'] = 4900,
	};
		['939'] = {
		['id'] = 939,
		['level'] = 35,
		['starLevel'] = 7,
		['needExp'] = 5040,
	};
		['940'] = {
		['id'] = 940,
		['level'] = 36,
		['starLevel'] = 7,
		['needExp'] = 5180,
	};
		['941'] = {
		['id'] = 941,
		['level'] = 37,
		['starLevel'] = 7,
		['needExp'] = 5320,
	};
		['942'] = {
		['id'] = 942,
		['level'] = 38,
		['starLevel'] = 7,
		['needExp'] = 5460,
	};
		['943'] = {
		['id'] = 943,
		['level'] = 39,
		['starLevel'] = 7,
		['needExp'] = 5600,
	};
		['944'] = {
		['id'] = 944,
		['level'] = 40,
		['starLevel'] = 7,
		['needExp'] = 5740,
	};
		['945'] = {
		['id'] = 945,
		['level'] = 41,
		['starLevel'] = 7,
		['needExp'] = 5880,
	};
		['946'] = {
		['id'] = 946,
		['level'] = 42,
		['starLevel'] = 7,
		['needExp'] = 6020,
	};
		['947'] = {
		['id'] = 947,
		['level'] = 43,
		['starLevel'] = 7,
		['needExp'] = 6160,
	};
		['948'] = {
		['id'] = 948,
		['level'] = 44,
		['starLevel'] = 7,
		['needExp'] = 6300,
	};
		['949'] = {
		['id'] = 949,
		['level'] = 45,
		['starLevel'] = 7,
		['needExp'] = 6440,
	};
		['950'] = {
		['id'] = 950,
		['level'] = 46,
		['starLevel'] = 7,
		['needExp'] = 6580,
	};
		['951'] = {
		['id'] = 951,
		['level'] = 47,
		['starLevel'] = 7,
		['needExp'] = 6720,
	};
		['952'] = {
		['id'] = 952,
		['level'] = 48,
		['starLevel'] = 7,
		['needExp'] = 6860,
	};
		['953'] = {
		['id'] = 953,
		['level'] = 49,
		['starLevel'] = 7,
		['needExp'] = 7000,
	};
		['954'] = {
		['id'] = 954,
		['level'] = 50,
		['starLevel'] = 7,
		['needExp'] = 7140,
	};
		['955'] = {
		['id'] = 955,
		['level'] = 51,
		['starLevel'] = 7,
		['needExp'] = 7280,
	};
		['956'] = {
		['id'] = 956,
		['level'] = 52,
		['starLevel'] = 7,
		['needExp'] = 7420,
	};
		['957'] = {
		['id'] = 957,
		['level'] = 53,
		['starLevel'] = 7,
		['needExp'] = 7560,
	};
		['958'] = {
		['id'] = 958,
		['level'] = 54,
		['starLevel'] = 7,
		['needExp'] = 7700,
	};
		['959'] = {
		['id'] = 959,
		['level'] = 55,
		['starLevel'] = 7,
		['needExp'] = 7840,
	};
		['960'] = {
		['id'] = 960,
		['level'] = 56,
		['starLevel'] = 7,
		['needExp'] = 7980,
	};
		['961'] = {
		['id'] = 961,
		['level'] = 57,
		['starLevel'] = 7,
		['needExp'] = 8120,
	};
		['962'] = {
		['id'] = 962,
		['level'] = 58,
		['starLevel'] = 7,
		['needExp'] = 8260,
	};
		['963'] = {
		['id'] = 963,
		['level'] = 59,
		['starLevel'] = 7,
		['needExp'] = 8400,
	};
		['964'] = {
		['id'] = 964,
		['level'] = 60,
		['starLevel'] = 7,
		['needExp'] = 8540,
	};
		['965'] = {
		['id'] = 965,
		['level'] = 61,
		['starLevel'] = 7,
		['needExp'] = 8680,
	};
		['966'] = {
		['id'] = 966,
		['level'] = 62,
		['starLevel'] = 7,
		['needExp'] = 8820,
	};
		['967'] = {
		['id'] = 967,
		['level'] = 63,
		['starLevel'] = 7,
		['needExp'] = 8960,
	};
		['968'] = {
		['id'] = 968,
		['level'] = 64,
		['starLevel'] = 7,
		['needExp'] = 9100,
	};
		['969'] = {
		['id'] = 969,
		['level'] = 65,
		['starLevel'] = 7,
		['needExp'] = 9240,
	};
		['970'] = {
		['id'] = 970,
		['level'] = 66,
		['starLevel'] = 7,
		['needExp'] = 9380,
	};
		['971'] = {
		['id'] = 971,
		['level'] = 67,
		['starLevel'] = 7,
		['needExp'] = 9520,
	};
		['972'] = {
		['id'] = 972,
		['level'] = 68,
		['starLevel'] = 7,
		['needExp'] = 9660,
	};
		['973'] = {
		['id'] = 973,
		['level'] = 69,
		['starLevel'] = 7,
		['needExp'] = 9800,
	};
		['974'] = {
		['id'] = 974,
		['level'] = 70,
		['starLevel'] = 7,
		['needExp'] = 9940,
	};
		['975'] = {
		['id'] = 975,
		['level'] = 71,
		['starLevel'] = 7,
		['needExp'] = 10080,
	};
		['976'] = {
		['id'] = 976,
		['level'] = 72,
		['starLevel'] = 7,
		['needExp'] = 10220,
	};
		['977'] = {
		['id'] = 977,
		['level'] = 73,
		['starLevel'] = 7,
		['needExp'] = 10360,
	};
		['978'] = {
		['id'] = 978,
		['level'] = 74,
		['starLevel'] = 7,
		['needExp'] = 10500,
	};
		['979'] = {
		['id'] = 979,
		['level'] = 75,
		['starLevel'] = 7,
		['needExp'] = 10640,
	};
		['980'] = {
		['id'] = 980,
		['level'] = 76,
		['starLevel'] = 7,
		['needExp'] = 10780,
	};
		['981'] = {
		['id'] = 981,
		['level'] = 77,
		['starLevel'] = 7,
		['needExp'] = 10920,
	};
		['982'] = {
		['id'] = 982,
		['level'] = 78,
		['starLevel'] = 7,
		['needExp'] = 11060,
	};
		['983'] = {
		['id'] = 983,
		['level'] = 79,
		['starLevel'] = 7,
		['needExp'] = 11200,
	};
		['984'] = {
		['id'] = 984,
		['level'] = 80,
		['starLevel'] = 7,
		['needExp'] = 11340,
	};
		['985'] = {
		['id'] = 985,
		['level'] = 81,
		['starLevel'] = 7,
		['needExp'] = 11480,
	};
		['986'] = {
		['id'] = 986,
		['level'] = 82,
		['starLevel'] = 7,
		['needExp'] = 11620,
	};
		['987'] = {
		['id'] = 987,
		['level'] = 83,
		['starLevel'] = 7,
		['needExp'] = 11760,
	};
		['988'] = {
		['id'] = 988,
		['level'] = 84,
		['starLevel'] = 7,
		['needExp'] = 11900,
	};
		['989'] = {
		['id'] = 989,
		['level'] = 85,
		['starLevel'] = 7,
		['needExp'] = 12040,
	};
		['990'] = {
		['id'] = 990,
		['level'] = 86,
		['starLevel'] = 7,
		['needExp'] = 12180,
	};
		['991'] = {
		['id'] = 991,
		['level'] = 87,
		['starLevel'] = 7,
		['needExp'] = 12320,
	};
		['992'] = {
		['id'] = 992,
		['level'] = 88,
		['starLevel'] = 7,
		['needExp'] = 12460,
	};
		['993'] = {
		['id'] = 993,
		['level'] = 89,
		['starLevel'] = 7,
		['needExp'] = 12600,
	};
		['994'] = {
		['id'] = 994,
		['level'] = 90,
		['starLevel'] = 7,
		['needExp'] = 12740,
	};
		['995'] = {
		['id'] = 995,
		['level'] = 91,
		['starLevel'] = 7,
		['needExp'] = 12880,
	};
		['996'] = {
		['id'] = 996,
		['level'] = 92,
		['starLevel'] = 7,
		['needExp'] = 13020,
	};
		['997'] = {
		['id'] = 997,
		['level'] = 93,
		['starLevel'] = 7,
		['needExp'] = 13160,
	};
		['998'] = {
		['id'] = 998,
		['level'] = 94,
		['starLevel'] = 7,
		['needExp'] = 13300,
	};
		['999'] = {
		['id'] = 999,
		['level'] = 95,
		['starLevel'] = 7,
		['needExp'] = 13440,
	};
		['1000'] = {
		['id'] = 1000,
		['level'] = 96,
		['starLevel'] = 7,
		['needExp'] = 13580,
	};
		['1001'] = {
		['id'] = 1001,
		['level'] = 97,
		['starLevel'] = 7,
		['needExp'] = 13720,
	};
		['1002'] = {
		['id'] = 1002,
		['level'] = 98,
		['starLevel'] = 7,
		['needExp'] = 13860,
	};
		['1003'] = {
		['id'] = 1003,
		['level'] = 99,
		['starLevel'] = 7,
		['needExp'] = 14000,
	};
		['1004'] = {
		['id'] = 1004,
		['level'] = 100,
		['starLevel'] = 7,
		['needExp'] = 14140,
	};
		['1005'] = {
		['id'] = 1005,
		['level'] = 101,
		['starLevel'] = 7,
		['needExp'] = 14280,
	};
		['1006'] = {
		['id'] = 1006,
		['level'] = 102,
		['starLevel'] = 7,
		['needExp'] = 14420,
	};
		['1007'] = {
		['id'] = 1007,
		['level'] = 103,
		['starLevel'] = 7,
		['needExp'] = 14560,
	};
		['1008'] = {
		['id'] = 1008,
		['level'] = 104,
		['starLevel'] = 7,
		['needExp'] = 14700,
	};
		['1009'] = {
		['id'] = 1009,
		['level'] = 105,
		['starLevel'] = 7,
		['needExp'] = 14840,
	};
		['1010'] = {
		['id'] = 1010,
		['level'] = 106,
		['starLevel'] = 7,
		['needExp'] = 14980,
	};
		['1011'] = {
		['id'] = 1011,
		['level'] = 107,
		['starLevel'] = 7,
		['needExp'] = 15120,
	};
		['1012'] = {
		['id'] = 1012,
		['level'] = 108,
		['starLevel'] = 7,
		['needExp'] = 15260,
	};
		['1013'] = {
		['id'] = 1013,
		['level'] = 109,
		['starLevel'] = 7,
		['needExp'] = 15400,
	};
		['1014'] = {
		['id'] = 1014,
		['level'] = 110,
		['starLevel'] = 7,
		['needExp'] = 15540,
	};
		['1015'] = {
		['id'] = 1015,
		['level'] = 111,
		['starLevel'] = 7,
		['needExp'] = 15680,
	};
		['1016'] = {
		['id'] = 1016,
		['level'] = 112,
		['starLevel'] = 7,
		['needExp'] = 15820,
	};
		['1017'] = {
		['id'] = 1017,
		['level'] = 113,
		['starLevel'] = 7,
		['needExp'] = 15960,
	};
		['1018'] = {
		['id'] = 1018,
		['level'] = 114,
		['starLevel'] = 7,
		['needExp'] = 16100,
	};
		['1019'] = {
		['id'] = 1019,
		['level'] = 115,
		['starLevel'] = 7,
		['needExp'] = 16240,
	};
		['1020'] = {
		['id'] = 1020,
		['level'] = 116,
		['starLevel'] = 7,
		['needExp'] = 16380,
	};
		['1021'] = {
		['id'] = 1021,
		['level'] = 117,
		['starLevel'] = 7,
		['needExp'] = 16520,
	};
		['1022'] = {
		['id'] = 1022,
		['level'] = 118,
		['starLevel'] = 7,
		['needExp'] = 16660,
	};
		['1023'] = {
		['id'] = 1023,
		['level'] = 119,
		['starLevel'] = 7,
		['needExp'] = 16800,
	};
		['1024'] = {
		['id'] = 1024,
		['level'] = 120,
		['starLevel'] = 7,
		['needExp'] = 16940,
	};
		['1025'] = {
		['id'] = 1025,
		['level'] = 121,
		['starLevel'] = 7,
		['needExp'] = 17080,
	};
		['1026'] = {
		['id'] = 1026,
		['level'] = 122,
		['starLevel'] = 7,
		['needExp'] = 17220,
	};
		['1027'] = {
		['id'] = 1027,
		['level'] = 123,
		['starLevel'] = 7,
		['needExp'] = 17360,
	};
		['1028'] = {
		['id'] = 1028,
		['level'] = 124,
		['starLevel'] = 7,
		['needExp'] = 17500,
	};
		['1029'] = {
		['id'] = 1029,
		['level'] = 125,
		['starLevel'] = 7,
		['needExp'] = 17640,
	};
		['1030'] = {
		['id'] = 1030,
		['level'] = 126,
		['starLevel'] = 7,
		['needExp'] = 17780,
	};
		['1031'] = {
		['id'] = 1031,
		['level'] = 127,
		['starLevel'] = 7,
		['needExp'] = 17920,
	};
		['1032'] = {
		['id'] = 1032,
		['level'] = 128,
		['starLevel'] = 7,
		['needExp'] = 18060,
	};
		['1033'] = {
		['id'] = 1033,
		['level'] = 129,
		['starLevel'] = 7,
		['needExp'] = 18200,
	};
		['1034'] = {
		['id'] = 1034,
		['level'] = 130,
		['starLevel'] = 7,
		['needExp'] = 18340,
	};
		['1035'] = {
		['id'] = 1035,
		['level'] = 131,
		['starLevel'] = 7,
		['needExp'] = 18480,
	};
		['1036'] = {
		['id'] = 1036,
		['level'] = 132,
		['starLevel'] = 7,
		['needExp'] = 18620,
	};
		['1037'] = {
		['id'] = 1037,
		['level'] = 133,
		['starLevel'] = 7,
		['needExp'] = 18760,
	};
		['1038'] = {
		['id'] = 1038,
		['level'] = 134,
		['starLevel'] = 7,
		['needExp'] = 18900,
	};
		['1039'] = {
		['id'] = 1039,
		['level'] = 135,
		['starLevel'] = 7,
		['needExp'] = 19040,
	};
		['1040'] = {
		['id'] = 1040,
		['level'] = 136,
		['starLevel'] = 7,
		['needExp'] = 19180,
	};
		['1041'] = {
		['id'] = 1041,
		['level'] = 137,
		['starLevel'] = 7,
		['needExp'] = 19320,
	};
		['1042'] = {
		['id'] = 1042,
		['level'] = 138,
		['starLevel'] = 7,
		['needExp'] = 19460,
	};
		['1043'] = {
		['id'] = 1043,
		['level'] = 139,
		['starLevel'] = 7,
		['needExp'] = 19600,
	};
		['1044'] = {
		['id'] = 1044,
		['level'] = 140,
		['starLevel'] = 7,
		['needExp'] = 19740,
	};
		['1045'] = {
		['id'] = 1045,
		['level'] = 141,
		['starLevel'] = 7,
		['needExp'] = 19880,
	};
		['1046'] = {
		['id'] = 1046,
		['level'] = 142,
		['starLevel'] = 7,
		['needExp'] = 20020,
	};
		['1047'] = {
		['id'] = 1047,
		['level'] = 143,
		['starLevel'] = 7,
		['needExp'] = 20160,
	};
		['1048'] = {
		['id'] = 1048,
		['level'] = 144,
		['starLevel'] = 7,
		['needExp'] = 20300,
	};
		['1049'] = {
		['id'] = 1049,
		['level'] = 145,
		['starLevel'] = 7,
		['needExp'] = 20440,
	};
		['1050'] = {
		['id'] = 1050,
		['level'] = 146,
		['starLevel'] = 7,
		['needExp'] = 20580,
	};
		['1051'] = {
		['id'] = 1051,
		['level'] = 147,
		['starLevel'] = 7,
		['needExp'] = 20720,
	};
		['1052'] = {
		['id'] = 1052,
		['level'] = 148,
		['starLevel'] = 7,
		['needExp'] = 20860,
	};
		['1053'] = {
		['id'] = 1053,
		['level'] = 149,
		['starLevel'] = 7,
		['needExp'] = 21000,
	};
		['1054'] = {
		['id'] = 1054,
		['level'] = 150,
		['starLevel'] = 7,
		['needExp'] = 21140,
	};
		['1055'] = {
		['id'] = 1055,
		['level'] = 151,
		['starLevel'] = 7,
		['needExp'] = 21280,
	};
		['1056'] = {
		['id'] = 1056,
		['level'] = 152,
		['starLevel'] = 7,
		['needExp'] = 21420,
	};
		['1057'] = {
		['id'] = 1057,
		['level'] = 153,
		['starLevel'] = 7,
		['needExp'] = 21560,
	};
		['1058'] = {
		['id'] = 1058,
		['level'] = 154,
		['starLevel'] = 7,
		['needExp'] = 21700,
	};
		['1059'] = {
		['id'] = 1059,
		['level'] = 155,
		['starLevel'] = 7,
		['needExp'] = 21840,
	};
		['1060'] = {
		['id'] = 1060,
		['level'] = 156,
		['starLevel'] = 7,
		['needExp'] = 21980,
	};
		['1061'] = {
		['id'] = 1061,
		['level'] = 157,
		['starLevel'] = 7,
		['needExp'] = 22120,
	};
		['1062'] = {
		['id'] = 1062,
		['level'] = 158,
		['starLevel'] = 7,
		['needExp'] = 22260,
	};
		['1063'] = {
		['id'] = 1063,
		['level'] = 159,
		['starLevel'] = 7,
		['needExp'] = 22400,
	};
		['1064'] = {
		['id'] = 1064,
		['level'] = 160,
		['starLevel'] = 7,
		['needExp'] = 22540,
	};
		['1065'] = {
		['id'] = 1065,
		['level'] = 161,
		['starLevel'] = 7,
		['needExp'] = 22680,
	};
		['1066'] = {
		['id'] = 1066,
		['level'] = 162,
		['starLevel'] = 7,
		['needExp'] = 22820,
	};
		['1067'] = {
		['id'] = 1067,
		['level'] = 163,
		['starLevel'] = 7,
		['needExp'] = 22960,
	};
		['1068'] = {
		['id'] = 1068,
		['level'] = 164,
		['starLevel'] = 7,
		['needExp'] = 23100,
	};
		['1069'] = {
		['id'] = 1069,
		['level'] = 165,
		['starLevel'] = 7,
		['needExp'] = 23240,
	};
		['1070'] = {
		['id'] = 1070,
		['level'] = 166,
		['starLevel'] = 7,
		['needExp'] = 23380,
	};
		['1071'] = {
		['id'] = 1071,
		['level'] = 167,
		['starLevel'] = 7,
		['needExp'] = 23520,
	};
		['1072'] = {
		['id'] = 1072,
		['level'] = 168,
		['starLevel'] = 7,
		['needExp'] = 23660,
	};
		['1073'] = {
		['id'] = 1073,
		['level'] = 169,
		['starLevel'] = 7,
		['needExp'] = 23800,
	};
		['1074'] = {
		['id'] = 1074,
		['level'] = 170,
		['starLevel'] = 7,
		['needExp'] = 23940,
	};
		['1075'] = {
		['id'] = 1075,
		['level'] = 171,
		['starLevel'] = 7,
		['needExp'] = 24080,
	};
		['1076'] = {
		['id'] = 1076,
		['level'] = 172,
		['starLevel'] = 7,
		['needExp'] = 24220,
	};
		['1077'] = {
		['id'] = 1077,
		['level'] = 173,
		['starLevel'] = 7,
		['needExp'] = 24360,
	};
		['1078'] = {
		['id'] = 1078,
		['level'] = 174,
		['starLevel'] = 7,
		['needExp'] = 24500,
	};
		['1079'] = {
		['id'] = 1079,
		['level'] = 175,
		['starLevel'] = 7,
		['needExp'] = 24640,
	};
		['1080'] = {
		['id'] = 1080,
		['level'] = 176,
		['starLevel'] = 7,
		['needExp'] = 24780,
	};
		['1081'] = {
		['id'] = 1081,
		['level'] = 177,
		['starLevel'] = 7,
		['needExp'] = 24920,
	};
		['1082'] = {
		['id'] = 1082,
		['level'] = 178,
		['starLevel'] = 7,
		['needExp'] = 25060,
	};
		['1083'] = {
		['id'] = 1083,
		['level'] = 179,
		['starLevel'] = 7,
		['needExp'] = 25200,
	};
		['1084'] = {
		['id'] = 1084,
		['level'] = 180,
		['starLevel'] = 7,
		['needExp'] = 25340,
	};
		['1085'] = {
		['id'] = 1085,
		['level'] = 181,
		['starLevel'] = 7,
		['needExp'] = 25480,
	};
		['1086'] = {
		['id'] = 1086,
		['level'] = 182,
		['starLevel'] = 7,
		['needExp'] = 25620,
	};
		['1087'] = {
		['id'] = 1087,
		['level'] = 183,
		['starLevel'] = 7,
		['needExp'] = 25760,
	};
		['1088'] = {
		['id'] = 1088,
		['level'] = 184,
		['starLevel'] = 7,
		['needExp'] = 25900,
	};
		['1089'] = {
		['id'] = 1089,
		['level'] = 185,
		['starLevel'] = 7,
		['needExp'] = 26040,
	};
		['1090'] = {
		['id'] = 1090,
		['level'] = 186,
		['starLevel'] = 7,
		['needExp'] = 26180,
	};
		['1091'] = {
		['id'] = 1091,
		['level'] = 187,
		['starLevel'] = 7,
		['needExp'] = 26320,
	};
		['1092'] = {
		['id'] = 1092,
		['level'] = 188,
		['starLevel'] = 7,
		['needExp'] = 26460,
	};
		['1093'] = {
		['id'] = 1093,
		['level'] = 189,
		['starLevel'] = 7,
		['needExp'] = 26600,
	};
		['1094'] = {
		['id'] = 1094,
		['level'] = 190,
		['starLevel'] = 7,
		['needExp'] = 26740,
	};
		['1095'] = {
		['id'] = 1095,
		['level'] = 191,
		['starLevel'] = 7,
		['needExp'] = 26880,
	};
		['1096'] = {
		['id'] = 1096,
		['level'] = 192,
		['starLevel'] = 7,
		['needExp'] = 27020,
	};
		['1097'] = {
		['id'] = 1097,
		['level'] = 193,
		['starLevel'] = 7,
		['needExp'] = 27160,
	};
		['1098'] = {
		['id'] = 1098,
		['level'] = 194,
		['starLevel'] = 7,
		['needExp'] = 27300,
	};
		['1099'] = {
		['id'] = 1099,
		['level'] = 195,
		['starLevel'] = 7,
		['needExp'] = 27440,
	};
		['1100'] = {
		['id'] = 1100,
		['level'] = 196,
		['starLevel'] = 7,
		['needExp'] = 27580,
	};
		['1101'] = {
		['id'] = 1101,
		['level'] = 197,
		['starLevel'] = 7,
		['needExp'] = 27720,
	};
		['1102'] = {
		['id'] = 1102,
		['level'] = 198,
		['starLevel'] = 7,
		['needExp'] = 27860,
	};
		['1103'] = {
		['id'] = 1103,
		['level'] = 199,
		['starLevel'] = 7,
		['needExp'] = 28000,
	};
		['1104'] = {
		['id'] = 1104,
		['level'] = 200,
		['starLevel'] = 7,
		['needExp'] = 28140,
	};
		['1105'] = {
		['id'] = 1105,
		['level'] = 201,
		['starLevel'] = 7,
		['needExp'] = 28280,
	};
		['1106'] = {
		['id'] = 1106,
		['level'] = 202,
		['starLevel'] = 7,
		['needExp'] = 28420,
	};
		['1107'] = {
		['id'] = 1107,
		['level'] = 203,
		['starLevel'] = 7,
		['needExp'] = 28560,
	};
		['1108'] = {
		['id'] = 1108,
		['level'] = 204,
		['starLevel'] = 7,
		['needExp'] = 28700,
	};
		['1109'] = {
		['id'] = 1109,
		['level'] = 205,
		['starLevel'] = 7,
		['needExp'] = 28840,
	};
		['1110'] = {
		['id'] = 1110,
		['level'] = 206,
		['starLevel'] = 7,
		['needExp'] = 28980,
	};
		['1111'] = {
		['id'] = 1111,
		['level'] = 207,
		['starLevel'] = 7,
		['needExp'] = 29120,
	};
		['1112'] = {
		['id'] = 1112,
		['level'] = 208,
		['starLevel'] = 7,
		['needExp'] = 29260,
	};
		['1113'] = {
		['id'] = 1113,
		['level'] = 209,
		['starLevel'] = 7,
		['needExp'] = 29400,
	};
		['1114'] = {
		['id'] = 1114,
		['level'] = 210,
		['starLevel'] = 7,
		['needExp'] = 29540,
	};
		['1115'] = {
		['id'] = 1115,
		['level'] = 211,
		['starLevel'] = 7,
		['needExp'] = 29680,
	};
		['1116'] = {
		['id'] = 1116,
		['level'] = 212,
		['starLevel'] = 7,
		['needExp'] = 29820,
	};
		['1117'] = {
		['id'] = 1117,
		['level'] = 213,
		['starLevel'] = 7,
		['needExp'] = 29960,
	};
		['1118'] = {
		['id'] = 1118,
		['level'] = 214,
		['starLevel'] = 7,
		['needExp'] = 30100,
	};
		['1119'] = {
		['id'] = 1119,
		['level'] = 215,
		['starLevel'] = 7,
		['needExp'] = 30240,
	};
		['1120'] = {
		['id'] = 1120,
		['level'] = 216,
		['starLevel'] = 7,
		['needExp'] = 30380,
	};
		['1121'] = {
		['id'] = 1121,
		['level'] = 217,
		['starLevel'] = 7,
		['needExp'] = 30520,
	};
		['1122'] = {
		['id'] = 1122,
		['level'] = 218,
		['starLevel'] = 7,
		['needExp'] = 30660,
	};
		['1123'] = {
		['id'] = 1123,
		['level'] = 219,
		['starLevel'] = 7,
		['needExp'] = 30800,
	};
		['1124'] = {
		['id'] = 1124,
		['level'] = 220,
		['starLevel'] = 7,
		['needExp'] = 30940,
	};
		['1125'] = {
		['id'] = 1125,
		['level'] = 221,
		['starLevel'] = 7,
		['needExp'] = 31080,
	};
		['1126'] = {
		['id'] = 1126,
		['level'] = 222,
		['starLevel'] = 7,
		['needExp'] = 31220,
	};
		['1127'] = {
		['id'] = 1127,
		['level'] = 223,
		['starLevel'] = 7,
		['needExp'] = 31360,
	};
		['1128'] = {
		['id'] = 1128,
		['level'] = 224,
		['starLevel'] = 7,
		['needExp'] = 31500,
	};
		['1129'] = {
		['id'] = 1129,
		['level'] = 225,
		['starLevel'] = 7,
		['needExp'] = 31640,
	};
		['1130'] = {
		['id'] = 1130,
		['level'] = 226,
		['starLevel'] = 7,
		['needExp'] = 31780,
	};
		['1131'] = {
		['id'] = 1131,
		['level'] = 227,
		['starLevel'] = 7,
		['needExp'] = 31920,
	};
		['1132'] = {
		['id'] = 1132,
		['level'] = 228,
		['starLevel'] = 7,
		['needExp'] = 32060,
	};
		['1133'] = {
		['id'] = 1133,
		['level'] = 229,
		['starLevel'] = 7,
		['needExp'] = 32200,
	};
		['1134'] = {
		['id'] = 1134,
		['level'] = 230,
		['starLevel'] = 7,
		['needExp'] = 32340,
	};
		['1135'] = {
		['id'] = 1135,
		['level'] = 231,
		['starLevel'] = 7,
		['needExp'] = 32480,
	};
		['1136'] = {
		['id'] = 1136,
		['level'] = 232,
		['starLevel'] = 7,
		['needExp'] = 32620,
	};
		['1137'] = {
		['id'] = 1137,
		['level'] = 233,
		['starLevel'] = 7,
		['needExp'] = 32760,
	};
		['1138'] = {
		['id'] = 1138,
		['level'] = 234,
		['starLevel'] = 7,
		['needExp'] = 32900,
	};
		['1139'] = {
		['id'] = 1139,
		['level'] = 235,
		['starLevel'] = 7,
		['needExp'] = 33040,
	};
		['1140'] = {
		['id'] = 1140,
		['level'] = 236,
		['starLevel'] = 7,
		['needExp'] = 33180,
	};
		['1141'] = {
		['id'] = 1141,
		['level'] = 237,
		['starLevel'] = 7,
		['needExp'] = 33320,
	};
		['1142'] = {
		['id'] = 1142,
		['level'] = 238,
		['starLevel'] = 7,
		['needExp'] = 33460,
	};
		['1143'] = {
		['id'] = 1143,
		['level'] = 239,
		['starLevel'] = 7,
		['needExp'] = 33600,
	};
		['1144'] = {
		['id'] = 1144,
		['level'] = 240,
		['starLevel'] = 7,
		['needExp'] = 33740,
	};
		['1145'] = {
		['id'] = 1145,
		['level'] = 241,
		['starLevel'] = 7,
		['needExp'] = 33880,
	};
		['1146'] = {
		['id'] = 1146,
		['level'] = 242,
		['starLevel'] = 7,
		['needExp'] = 34020,
	};
		['1147'] = {
		['id'] = 1147,
		['level'] = 243,
		['starLevel'] = 7,
		['needExp'] = 34160,
	};
		['1148'] = {
		['id'] = 1148,
		['level'] = 244,
		['starLevel'] = 7,
		['needExp'] = 34300,
	};
		['1149'] = {
		['id'] = 1149,
		['level'] = 245,
		['starLevel'] = 7,
		['needExp'] = 34440,
	};
		['1150'] = {
		['id'] = 1150,
		['level'] = 246,
		['starLevel'] = 7,
		['needExp'] = 34580,
	};
		['1151'] = {
		['id'] = 1151,
		['level'] = 247,
		['starLevel'] = 7,
		['needExp'] = 34720,
	};
		['1152'] = {
		['id'] = 1152,
		['level'] = 248,
		['starLevel'] = 7,
		['needExp'] = 34860,
	};
		['1153'] = {
		['id'] = 1153,
		['level'] = 249,
		['starLevel'] = 7,
		['needExp'] = 35000,
	};
		['1154'] = {
		['id'] = 1154,
		['level'] = 250,
		['starLevel'] = 7,
		['needExp'] = 35140,
	};
		['1155'] = {
		['id'] = 1155,
		['level'] = 251,
		['starLevel'] = 7,
		['needExp'] = 35280,
	};
		['1156'] = {
		['id'] = 1156,
		['level'] = 252,
		['starLevel'] = 7,
		['needExp'] = 35420,
	};
		['1157'] = {
		['id'] = 1157,
		['level'] = 253,
		['starLevel'] = 7,
		['needExp'] = 35560,
	};
		['1158'] = {
		['id'] = 1158,
		['level'] = 254,
		['starLevel'] = 7,
		['needExp'] = 35700,
	};
		['1159'] = {
		['id'] = 1159,
		['level'] = 255,
		['starLevel'] = 7,
		['needExp'] = 35840,
	};
		['1160'] = {
		['id'] = 1160,
		['level'] = 256,
		['starLevel'] = 7,
		['needExp'] = 35980,
	};
		['1161'] = {
		['id'] = 1161,
		['level'] = 257,
		['starLevel'] = 7,
		['needExp'] = 36120,
	};
		['1162'] = {
		['id'] = 1162,
		['level'] = 258,
		['starLevel'] = 7,
		['needExp'] = 36260,
	};
		['1163'] = {
		['id'] = 1163,
		['level'] = 259,
		['starLevel'] = 7,
		['needExp'] = 36400,
	};
		['1164'] = {
		['id'] = 1164,
		['level'] = 260,
		['starLevel'] = 7,
		['needExp'] = 36540,
	};
		['1165'] = {
		['id'] = 1165,
		['level'] = 261,
		['starLevel'] = 7,
		['needExp'] = 36680,
	};
		['1166'] = {
		['id'] = 1166,
		['level'] = 262,
		['starLevel'] = 7,
		['needExp'] = 36820,
	};
		['1167'] = {
		['id'] = 1167,
		['level'] = 263,
		['starLevel'] = 7,
		['needExp'] = 36960,
	};
		['1168'] = {
		['id'] = 1168,
		['level'] = 264,
		['starLevel'] = 7,
		['needExp'] = 37100,
	};
		['1169'] = {
		['id'] = 1169,
		['level'] = 265,
		['starLevel'] = 7,
		['needExp'] = 37240,
	};
		['1170'] = {
		['id'] = 1170,
		['level'] = 266,
		['starLevel'] = 7,
		['needExp'] = 37380,
	};
		['1171'] = {
		['id'] = 1171,
		['level'] = 267,
		['starLevel'] = 7,
		['needExp'] = 37520,
	};
		['1172'] = {
		['id'] = 1172,
		['level'] = 268,
		['starLevel'] = 7,
		['needExp'] = 37660,
	};
		['1173'] = {
		['id'] = 1173,
		['level'] = 269,
		['starLevel'] = 7,
		['needExp'] = 37800,
	};
		['1174'] = {
		['id'] = 1174,
		['level'] = 270,
		['starLevel'] = 7,
		['needExp'] = 37940,
	};
		['1175'] = {
		['id'] = 1175,
		['level'] = 271,
		['starLevel'] = 7,
		['needExp'] = 38080,
	};
		['1176'] = {
		['id'] = 1176,
		['level'] = 272,
		['starLevel'] = 7,
		['needExp'] = 38220,
	};
		['1177'] = {
		['id'] = 1177,
		['level'] = 273,
		['starLevel'] = 7,
		['needExp'] = 38360,
	};
		['1178'] = {
		['id'] = 1178,
		['level'] = 274,
		['starLevel'] = 7,
		['needExp'] = 38500,
	};
		['1179'] = {
		['id'] = 1179,
		['level'] = 275,
		['starLevel'] = 7,
		['needExp'] = 38640,
	};
		['1180'] = {
		['id'] = 1180,
		['level'] = 276,
		['starLevel'] = 7,
		['needExp'] = 38780,
	};
		['1181'] = {
		['id'] = 1181,
		['level'] = 277,
		['starLevel'] = 7,
		['needExp'] = 38920,
	};
		['1182'] = {
		['id'] = 1182,
		['level'] = 278,
		['starLevel'] = 7,
		['needExp'] = 39060,
	};
		['1183'] = {
		['id'] = 1183,
		['level'] = 279,
		['starLevel'] = 7,
		['needExp'] = 39200,
	};
		['1184'] = {
		['id'] = 1184,
		['level'] = 280,
		['starLevel'] = 7,
		['needExp'] = 39340,
	};
		['1185'] = {
		['id'] = 1185,
		['level'] = 281,
		['starLevel'] = 7,
		['needExp'] = 39480,
	};
		['1186'] = {
		['id'] = 1186,
		['level'] = 282,
		['starLevel'] = 7,
		['needExp'] = 39620,
	};
		['1187'] = {
		['id'] = 1187,
		['level'] = 283,
		['starLevel'] = 7,
		['needExp'] = 39760,
	};
		['1188'] = {
		['id'] = 1188,
		['level'] = 284,
		['starLevel'] = 7,
		['needExp'] = 39900,
	};
		['1189'] = {
		['id'] = 1189,
		['level'] = 285,
		['starLevel'] = 7,
		['needExp'] = 40040,
	};
		['1190'] = {
		['id'] = 1190,
		['level'] = 286,
		['starLevel'] = 7,
		['needExp'] = 40180,
	};
		['1191'] = {
		['id'] = 1191,
		['level'] = 287,
		['starLevel'] = 7,
		['needExp'] = 40320,
	};
		['1192'] = {
		['id'] = 1192,
		['level'] = 288,
		['starLevel'] = 7,
		['needExp'] = 40460,
	};
		['1193'] = {
		['id'] = 1193,
		['level'] = 289,
		['starLevel'] = 7,
		['needExp'] = 40600,
	};
		['1194'] = {
		['id'] = 1194,
		['level'] = 290,
		['starLevel'] = 7,
		['needExp'] = 40740,
	};
		['1195'] = {
		['id'] = 1195,
		['level'] = 291,
		['starLevel'] = 7,
		['needExp'] = 40880,
	};
		['1196'] = {
		['id'] = 1196,
		['level'] = 292,
		['starLevel'] = 7,
		['needExp'] = 41020,
	};
		['1197'] = {
		['id'] = 1197,
		['level'] = 293,
		['starLevel'] = 7,
		['needExp'] = 41160,
	};
		['1198'] = {
		['id'] = 1198,
		['level'] = 294,
		['starLevel'] = 7,
		['needExp'] = 41300,
	};
		['1199'] = {
		['id'] = 1199,
		['level'] = 295,
		['starLevel'] = 7,
		['needExp'] = 41440,
	};
		['1200'] = {
		['id'] = 1200,
		['level'] = 296,
		['starLevel'] = 7,
		['needExp'] = 41580,
	};
		['1201'] = {
		['id'] = 1201,
		['level'] = 297,
		['starLevel'] = 7,
		['needExp'] = 41720,
	};
		['1202'] = {
		['id'] = 1202,
		['level'] = 298,
		['starLevel'] = 7,
		['needExp'] = 41860,
	};
		['1203'] = {
		['id'] = 1203,
		['level'] = 299,
		['starLevel'] = 7,
		['needExp'] = 42000,
	};
		['1204'] = {
		['id'] = 1204,
		['level'] = 300,
		['starLevel'] = 7,
		['needExp'] = 42140,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "MonsterIntensifyConfig") .. tostring(key)) end})
return t