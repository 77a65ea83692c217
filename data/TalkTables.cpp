// SPDX-License-Identifier: MIT
// The talk tables. A talk cell is three entries joined by "^", an entry a partner's koma number,
// "|" and the line that partner says to the battle koma. Each distinct cell is written once below,
// one entry a line, under a comment naming its talk number, battle koma and sizes; the table rows
// then show at a glance which sizes share a cell. Where the battle koma grows to a size with a
// cell of its own, its partners speak to the stronger form.
//
// Honorifics follow one rule in every line: 씨, 군 and 님 after a name stand apart from it, as
// Korean spacing writes forms of address ("긴 씨", "요우 군", "보보보 님"); 님 of a title is part
// of the word ("선생님", "왕자님", "주인님"); 짱, a borrowed suffix with no word of its own, is
// written onto the name ("긴짱", "사쿠라짱", "로빈짱"), as the koma names 삿짱 and 갓짱 are.

#include "TablePool.h"

// clang-format off

namespace {

// 0 츠나/리본 (28), ALL
constexpr QStringView T00_All = u"31|10대째! 오른팔인 제가 있는 한 아무도 손끝 하나 못 댑니다!^"
                                u"30|하하, 츠나! 이번 마피아 놀이도 재밌겠는걸? 나도 끼워 줘!^"
                                u"56|아기 선생, 과외는 됐다! 정의는 소고기덮밥 먹고 링에서 배운다!";

// 1 긴씨(긴토키) (43), ALL
constexpr QStringView T01_All = u"44|긴짱, 밀린 월급 안 주면 초절임 다시마로 받아 낼 거다 해!^"
                                u"45|긴 씨! 딸기우유는 그만 마시고 제발 일 좀 하세요!^"
                                u"66|어이 파마머리, 한탕 벌 궁리라면 이 료츠 님을 끼워 줘야지!";

// 2 카구라 (44), ALL
constexpr QStringView T02_All = u"43|카구라, 밥은 세 공기까지다. 쌀독이 네 위장보다 작다고.^"
                                u"45|카구라짱, 싸우는 건 좋은데 제발 내 안경만은 봐줘!^"
                                u"171|야토족 꼬마냐? 전투민족의 왕자는 이 베지터다. 무릎 꿇어라!";

// 3 근육맨 (56), ALL
constexpr QStringView T03_All = u"57|근육맨, 또 겁먹었냐? 텍사스 사나이의 우정을 믿고 링에 올라라!^"
                                u"64|왕자님! 소고기덮밥은 이기고 나서 드시라니까요!^"
                                u"65|스구루야, 근육별 왕자답게 당당히 싸워라! 아비가 지켜보마!";

// 4 료츠 (66), ALL
constexpr QStringView T04_All = u"68|선배님, 또 가불하셨죠? 오늘은 제 헬리콥터로 모실게요.^"
                                u"69|료짱, 이번 돈벌이도 결국 파출소가 날아가는 걸로 끝나는 거 아니야?^"
                                u"67|료츠! 근무 중에 경마 신문이나 펼쳐 놓고 뭐 하는 짓이냐! 당장 순찰 안 가면 월급 없다!!";

// 5 에다지마헤이하치 (84), ALL
constexpr QStringView T05_All = u"86|교장, 삼호생 필두 다이고인자키가 그 주먹을 먼저 받아 보겠소.^"
                                u"85|교장님의 가르침, 훈련생 모두 가슴에 새기고 싸우겠습니다!^"
                                u"93|허허, 교장이 몸소 나서다니. 이 왕대인, 약은 넉넉히 챙겨 왔소.";

// 6 모모타로 (85), ALL
constexpr QStringView T06_All = u"84|모모야, 사내는 등으로 말하는 법이다. 네 싸움을 보여 다오!^"
                                u"87|모모, 너와의 결판은 아직이다. 그때까지 누구에게도 지지 마라.^"
                                u"86|웃으며 싸우는 네놈이 제일 무섭구나. 오늘은 내가 뒤를 맡겠다.";

// 7 요우 (98), Size4 to Size5
constexpr QStringView T07_Size4 = u"99|요우, 오늘 수련은 공기의자 세 시간이야. 불평하면 다섯 시간.^"
                                  u"103|요우 군, 힘내! 오늘도 제일 가까운 자리에서 응원할게!^"
                                  u"113|헤이, 느긋한 샤먼 보이! 도망치는 작전이라면 나한테 맡겨!";
// 7 요우 (98), Size6
constexpr QStringView T07_Size6 = u"99|여기까지 왔으면 약속대로 샤먼킹이 돼. 난 편하게 살고 싶으니까.^"
                                  u"100|나의 반쪽 요우, 별의 왕좌에 오를 자가 누군지 이제 정하자.^"
                                  u"104|요우 님, 육백 년을 떠돈 이 아미다마루의 魂, 기꺼이 맡기겠소. 憑依合體!";

// 8 안나 (99), ALL
constexpr QStringView T08_All = u"98|안나, 오늘은 수련 좀 쉬면 안 될까? ...응, 안 되겠지. 알았어.^"
                                u"103|안나 씨, 짐꾼 노릇은 제발 이번이 마지막이라고 해 주세요...^"
                                u"94|이타코 소녀로군. 귀신 다루는 솜씨는 나보다 낫겠는걸, 하하!";

// 9 죠타로 (110), ALL
constexpr QStringView T09_All = u"114|죠타로 씨, 제 머리 모양만 건드리지 않으면 얼마든지 돕겠슴다!^"
                                u"116|아빠, 어릴 땐 곁에 없었잖아. 등 돌리지 말고 같이 싸워. 내 실은 안 끊어져.^"
                                u"277|교복 입은 불량배끼리 통하는 게 있겠지? 주먹 한 방으로 승부다!";

// 10 DIO (111), ALL
constexpr QStringView T10_All = u"115|아버지라 부를 생각은 없습니다. 제게는 제 꿈이 있으니까요.^"
                                u"112|디오, 백 년을 건너서도 너를 멈추는 건 나의 몫이다!^"
                                u"134|흡혈귀 형님! 인기 비결 좀 가르쳐 주십쇼! 저도 사랑받고 싶어요!";

// 11 세이야 (127), Size4 to Size7
constexpr QStringView T11_Size4 = u"128|세이야, 네 등은 내가 지킨다. 용의 방패는 부서지지 않아!^"
                                  u"130|싸움은 싫지만... 친구를 위해서라면 이 사슬을 풀겠어, 세이야.^"
                                  u"129|뜨거운 소우주도 좋지만 가끔은 냉정해져라, 세이야.";
// 11 세이야 (127), Size8
constexpr QStringView T11_Size8 = u"132|세이야, 당신의 소우주가 별처럼 빛나요. 저도 끝까지 함께할게요.^"
                                  u"133|성의가 새로 태어났군요. 또 부서지면 제가 고쳐 드리죠.^"
                                  u"66|그 번쩍이는 갑옷 얼마냐? 팔면 내 월급 십 년 치는 나오겠는데!";

// 12 알렌 (146), ALL
constexpr QStringView T12_All = u"149|콩나물, 내 발목 잡지 마라. 아쿠마는 내가 벤다.^"
                                u"147|알렌 군, 무리하지 마. 교단은 모두의 집이니까 꼭 같이 돌아가자.^"
                                u"154|알렌, 내 빚 청구서는 잘 받고 있겠지? 이번 술값도 네 앞으로 달아 두마.";

// 13 리나리 (147), ALL
constexpr QStringView T13_All = u"149|리나리, 여긴 내가 맡는다. 네가 다치면 코무이가 또 시끄러워지니까.^"
                                u"146|리나리, 혼자 다 짊어지지 마세요. 어디든 저도 같이 걸어갈게요.^"
                                u"152|우리 리나리에게 손대는 놈은 전부 코무린으로 응징한다아아!";

// 14 아라레 (160), ALL
constexpr QStringView T14_All = u"170|아라레! 펭귄 마을 이후로 오랜만이다! 나도 그때보다 훨씬 세졌다고!^"
                                u"164|아라레! 안경은 어디 뒀니? 그리고 돌멩이는 우주로 던지지 마라!^"
                                u"166|아라레 씨, 오봇챠맨 도착했습니다! 힘차게 가 보시죠!";

// 15 닥터마시리트 (161), Size4 to Size7
constexpr QStringView T15_Size4 = u"111|박사, 세계 정복은 이 DIO의 몫이다. 부하가 된다면 살려 주지.^"
                                  u"1|케케케, 악당 영감! 협박 수첩에 네 약점도 벌써 적어 뒀다고!^"
                                  u"246|코털 진권의 맛을 보여 주마! 각오해라, 수상한 박사!";
// 15 닥터마시리트 (161), Size8
constexpr QStringView T15_Size8 = u"210|덩치만 키운 변신은 촌스럽군! 진정한 변신은 이 빠삐용처럼 우아해야지!^"
                                  u"175|호호호, 제법 키우셨군요. 하지만 우주의 제왕은 이 몸뿐입니다.^"
                                  u"295|우와, 엄청 커졌다! 그래도 나쁜 짓 하면 가만 안 둬!";

// 16 손오공 (170), Size4 to Size5
constexpr QStringView T16_Size4 = u"172|아빠, 공부는 잠깐 쉬고 오늘은 저도 같이 싸울게요!^"
                                  u"179|오공아, 수련을 게을리하면 못쓴다. 등딱지는 아직 벗지 마라.^"
                                  u"160|응챠! 오공이다~ 지구 한 바퀴 달리기 시합 하자! 키이잉~!";
// 16 손오공 (170), Size6 to Size7
constexpr QStringView T16_Size6 = u"172|아빠, 이제 제가 지킬 차례예요. 뒤에서 봐 주세요!^"
                                  u"177|오공, 금색 머리가 눈부셔서 못 보겠다. 그래도 든든하다!^"
                                  u"171|카카로트, 착각하지 마라. 너를 쓰러뜨리는 건 이 베지터 님이다!";
// 16 손오공 (170), Size8: the three stand by without a word
constexpr QStringView T16_Size8 = u"179|^182|^173|";

// 17 베지터 (171), Size4
constexpr QStringView T17_Size4 = u"175|호호호, 베지터 씨. 예전처럼 제 발밑에 무릎 꿇으시는 게 어때요?^"
                                  u"170|베지터, 너 또 강해졌구나! 가슴이 두근거린다. 어서 붙자!^"
                                  u"247|야, 왕자! 진짜 주인공은 이 돈파치 님이시다! 비켜, 비켜!";
// 17 베지터 (171), Size5 to Size6
constexpr QStringView T17_Size5 = u"178|아버지, 제 미래에선 아버지를 잃었습니다. 이 시대에선 나란히 싸우게 해 주세요.^"
                                  u"180|베지터! 중력실 또 고장 냈지? 수리비는 네 용돈에서 깐다!^"
                                  u"174|베지터, 자존심은 잠시 내려놓아라. 지금은 힘을 합칠 때다.";

// 18 오반 (172), Size4
constexpr QStringView T18_Size4 = u"177|오반, 나메크성에서 같이 떨던 꼬마가 이렇게 듬직해지다니!^"
                                  u"170|오반, 공부도 좋지만 가끔은 아빠랑 수련 한판 하자!^"
                                  u"299|책을 좋아하는구나. 다음에 고대 문자 읽는 법을 가르쳐 줄까?";
// 18 오반 (172), Size5
constexpr QStringView T18_Size5 = u"174|오반, 네 안에 잠든 힘을 믿어라. 스승인 내가 보증하마.^"
                                  u"170|이야, 오반! 이제 아빠보다 센 것 같은데? 뒤는 너한테 맡긴다!^"
                                  u"299|어느새 전사의 눈이 되었네. 그 힘, 소중한 사람들을 위해 써.";

// 19 오천크스 (173), Size4
constexpr QStringView T19_Size4 = u"170|오천, 트랭크스! 내가 가르쳐 준 퓨전 춤, 손끝까지 딱 맞았구나! 잘했다!^"
                                  u"171|퓨전까지 했으면 지는 건 용납 못 한다. 긍지를 보여라!^"
                                  u"246|꼬마들, 퓨전은 너희만 하는 줄 아냐? 돈파치, 춤 맞춰!";
// 19 오천크스 (173), Size5
constexpr QStringView T19_Size5 = u"174|강해졌다고 까불지 마라. 마인부우는 장난으로 못 이긴다.^"
                                  u"171|쳇, 이 베지터도 못 오른 경지에 꼬맹이들이 먼저 오르다니... 이번만은 인정해 주마.^"
                                  u"246|오오, 머리가 허리까지 자랐잖아! 좋다, 내 코털이랑 길이 대결 한판 하자!";

// 20 피콜로 (174), ALL
constexpr QStringView T20_All = u"172|피콜로 씨! 수련 부탁드립니다. 이제 울지 않을게요!^"
                                u"63|카카카! 팔 두 개론 모자라다! 여섯 팔의 이 몸과 힘겨뤄 보겠나!^"
                                u"162|초록 아저씨도 더듬이가 있네! 그 망토, 한 입만 먹어도 돼?";

// 21 프리더 (175), ALL
constexpr QStringView T21_All = u"111|멈춘 시간 속에서 움직여 본 적은 있나? 제왕이라면 한번 맛보게 해 주지.^"
                                u"191|후후후... 불로불사를 향한 그 집념, 마음에 들어. 그 몸 내게 줄래?^"
                                u"184|네가 얼마나 강한지는 관심 없다. 내 앞을 막으면 벨 뿐이다.";

// 22 마인부우 (176), ALL
constexpr QStringView T22_All = u"258|흠, 네 뱃속에서 수수께끼 냄새가 나는군. 그걸 먹어 주마.^"
                                u"43|어이, 과자 좀 나눠 줘. 당분 없인 못 사는 건 너나 나나 같잖아.^"
                                u"182|부우야, 산책 가자! 세계 챔피언이 함께라면 안심이지!";

// 23 나루토 (183), Size4 to Size6
constexpr QStringView T23_Size4 = u"188|나루토, 개구리 소환이 또 올챙이로 나오면 수련 세 배다!^"
                                  u"187|네가 가르쳐 준 것을 잊지 않았다. 이번엔 내 모래가 너를 지킨다.^"
                                  u"185|나루토! 무작정 뛰어들지 말랬지! 또 그러면 이 주먹으로 정신 차리게 해 줄 거야!";
// 23 나루토 (183), Size7 to Size8
constexpr QStringView T23_Size7 = u"190|책에서 읽었는데 이럴 때는 힘내라고 하는 거래. ...힘내, 나루토.^"
                                  u"186|나루토, 이제 내가 가르칠 건 없는 것 같군. 마음껏 날뛰어 봐.^"
                                  u"185|나루토, 이젠 지켜보기만 하지 않아. 길은 내가 땅을 쪼개서라도 열게!";

// 24 사스케 (184), ALL
constexpr QStringView T24_All = u"191|사스케 군, 그 눈... 점점 아름다워지는구나. 언젠가 내 거야.^"
                                u"183|사스케! 네가 어디로 가든 끝까지 쫓아가서 데려올 거다!^"
                                u"47|어머, 닌자 동지네? 하지만 내 마음은 긴 씨 거라고!";

// 25 사쿠라 (185), ALL
constexpr QStringView T25_All = u"183|사쿠라짱! 오늘 이기면 라면 데이트 한 번만 해 줘~!^"
                                u"189|사쿠라, 의료닌자는 끝까지 쓰러지면 안 돼. 괴력을 보여 줘라!^"
                                u"186|사쿠라, 차크라 조절은 네가 팀에서 제일이야. 자신을 가져.";

// 26 카카시 (186), ALL
constexpr QStringView T26_All = u"183|카카시 선생님! 이번엔 꼭 그 마스크 밑 얼굴을 보고 말 거야!^"
                                u"185|선생님, 오늘도 길을 잃었다는 핑계로 늦으시면 안 돼요!^"
                                u"215|카카시 씨, 그 눈이 못 보는 앞날은 내 예견안이 봐 주지.";

// 27 후스케 (192), ALL
constexpr QStringView T27_All = u"302|너도 나처럼 작은데 엄청 세구나! 다치면 말해, 내가 치료해 줄게!^"
                                u"183|같은 바람 닌자끼리 반갑다! 내 풍둔 나선수리검도 구경시켜 주지!^"
                                u"194|후스케, 먹을 것 좀 없어? 배가 고파서 날개가 안 움직여~";

// 28 곤 (195), ALL
constexpr QStringView T28_All = u"196|곤, 혼자 앞서가지 마. 친구니까 같이 가는 거야.^"
                                u"197|곤, 네 곁에 있으면 나도 분노를 잠시 잊는다. 오늘은 친구를 위해 사슬을 휘두르겠다.^"
                                u"198|곤, 넌 아직 덜 익은 열매야. 조금만 더 여물면 그때 따 줄게.";

// 29 키르아 (196), ALL
constexpr QStringView T29_All = u"195|키르아! 같이 모험하자! 끝나면 초콜릿 과자 사 줄게!^"
                                u"197|키르아, 곤의 곁에 네가 있어서 다행이다. 앞으로도 그 녀석을 부탁한다.^"
                                u"299|키르아 군, 어둠 속 아이도 빛을 고를 수 있어. 나도 그랬어.";

// 30 재규어 (202), ALL
constexpr QStringView T30_All = u"205|재규어 선생님! 오늘 수업은 피리예요, 아니면 또 이상한 거예요?^"
                                u"204|재규어! 피리보다 이 해머 님의 인술이 한 수 위다! 잘 봐라, 분신술!^"
                                u"203|저는 기타를 치러 온 건데... 왜 또 피리를 불고 계세요?!";

// 31 카즈키 (209), ALL
constexpr QStringView T31_All = u"212|무모한 건 여전하구나. 그래도 그런 네가 좋아. 같이 싸우자♡^"
                                u"210|무토 카즈키, 넌 이 빠삐용이 인정한 단 하나의 적이다. 더 화려하게 강해져라!^"
                                u"112|카즈키 군, 그 창에 깃든 용기는 진짜다. 신사로서 나도 힘을 보태겠어.";

// 32 이브 (213), ALL
constexpr QStringView T32_All = u"214|이브, 우유 한 잔 하고 가자. 싸움은 그다음이야.^"
                                u"215|이브, 무리는 금물이다. 숙녀를 지키는 게 신사의 일이니까.^"
                                u"259|(타닥타닥) 머리카락으로 싸우다니 저랑 닮았네요! 땋아 드릴까요?";

// 33 트레인 (214), ALL
constexpr QStringView T33_All = u"213|트레인, 또 길고양이처럼 돌아다니다 일을 빼먹으면 안 돼.^"
                                u"215|트레인, 상금은 이번에도 반반이다. 우유값은 네 몫에서 내라.^"
                                u"225|검은 고양이여, 따라올 수 있겠느냐? 진짜 고양이의 속도를 보여 주마.";

// 34 이치고 (218), Size4 to Size6
constexpr QStringView T34_Size4 = u"223|이치고, 네가 날 위해 싸워 줬듯이... 이번엔 내가 싸운다.^"
                                  u"222|쿠로사키, 사신을 돕는 게 아니다. 퀸시의 긍지가 그러라고 할 뿐이야.^"
                                  u"224|쿠로사키 군! 모두 내가 방패로 꼭 지킬게. 그러니까 마음 놓고 싸워!";
// 34 이치고 (218), Size7 to Size8
constexpr QStringView T34_Size7 = u"225|만해를 익힌 너라면 나도 쫓아가기 버겁겠구나. 잘 컸다, 이치고.^"
                                  u"219|이치고, 네 칼에 망설임이 없구나. 이제 믿음직한 사신이다.^"
                                  u"220|까불지 마라, 이치고! 루키아를 지키는 건 내 몫이기도 하다!";

// 35 아바라이렌지 (220), ALL
constexpr QStringView T35_All = u"218|렌지, 문신 또 늘었냐? 싸우기 전에 자랑부터 하지 마라.^"
                                u"227|렌지, 나를 넘겠다고 한 그 말... 여기서 증명해 보아라.^"
                                u"219|렌지, 루콘가에서 같이 자란 네 실력은 내가 제일 잘 안다. 믿고 있다.";

// 36 히츠가야토시로 (221), ALL
constexpr QStringView T36_All = u"129|시베리아의 얼음 속에서 단련한 냉기다. 스승님께 배운 절대영도, 네게도 보여 주지.^"
                                u"155|신세계엔 유능한 대장이 필요하지. 다만 정의를 정하는 건 나다.^"
                                u"136|얼음 대장님, 나도 이름이 아이스야! 얼음끼리 같은 편 하자!";

// 37 태공망 (235), ALL
constexpr QStringView T37_All = u"236|어머, 태공망~ 이번 잔꾀는 뭐죠? 저한테만 살짝 알려 줘요♡^"
                                u"238|주인님, 또 낮잠이에요? 적이 코앞인데! 어서 제 등에 타세요, 날아갑니다!^"
                                u"60|도사라 들었소. 권법과 선술, 어느 쪽이 위인지 겨뤄 봅시다.";

// 38 켄시로 (239), ALL
constexpr QStringView T38_All = u"242|켄시로, 남두수조권의 마지막 춤을 너와 함께 추겠다.^"
                                u"241|켄시로, 북두신권은 사람을 살리는 힘도 된다. 그것을 잊지 마라.^"
                                u"243|켄, 어떤 황야에서도 당신을 기다릴게요. 꼭 살아서 돌아와요.";

// 39 라오우 (240), ALL
constexpr QStringView T39_All = u"241|형님, 그 주먹으로 하늘을 쥐려 하십니까? 제가 막겠습니다.^"
                                u"243|라오우, 당신의 마음에도 슬픔이 있다는 걸 알고 있어요.^"
                                u"263|거대한 흑마를 타는 사나이여, 경주로 위라면 나도 지지 않는다!";

// 40 보보보 (246), Size4 to Size6
constexpr QStringView T40_Size4 = u"250|보보보 씨! 또 엉뚱한 짓만 하면 제가 매번 딴지 걸 거예요!^"
                                  u"256|서비스, 서비스~! 보보보 님을 위해 특별 서비스 대방출이다!^"
                                  u"272|이런 엉터리 규칙은 처음이지만... 카드를 믿는 마음만은 지지 않아, 보보보!";
// 40 보보보 (246), Size7
constexpr QStringView T40_Size7 = u"254|이 몸 앞에서 장난은 일절 금지야! 한 번이라도 웃기려 들면 어뢰로 날려 주마!^"
                                  u"251|보보보, 네 코털 진권도 오늘로 끝이다! 그 코털, 한 올도 남김없이 뽑아 주마!^"
                                  u"272|듀얼이다, 보보보! 내 모든 카드를 걸겠어!";

// 41 돈파치 (247), Size4 to Size6
constexpr QStringView T41_Size4 = u"248|돈파치, 내 몸 한 입 먹어 볼래? 우뭇가사리라 칼로리 제로야!^"
                                  u"246|돈파치, 오늘도 주인공 자리는 양보 못 한다! 코털 진권, 간다!^"
                                  u"249|돈파치 씨, 제발 진지하게 싸워 주세요... 저까지 창피하잖아요.";
// 41 돈파치 (247), Size7
constexpr QStringView T41_Size7 = u"257|오야붕! 커다란 오야붕 최고예요! 코파치 부대, 따라갑니다!^"
                                  u"252|오야붕, 이 파천황이 끝까지 모시겠습니다! 오야붕의 적은 전부 제 적입니다!^"
                                  u"171|시끄러운 주황색 녀석, 왕자인 나를 흉내 내지 마라!";

// 42 네우로 (258), ALL
constexpr QStringView T42_All = u"265|마인이든 뭐든 죄를 지었으면 마법률로 집행한다. 네 판결은 내가 내리지.^"
                                u"155|수수께끼를 먹는 마인이든 뭐든, 내 비밀만은 못 먹을 거다.^"
                                u"261|네우로, 네 속을 들여다보고 싶어. 그 상자 안에 넣어서 말이야.";

// 43 무효 (265), ALL
constexpr QStringView T43_All = u"258|꼬마 집행인, 네 사무소에 수수께끼가 굴러들어 오면 전부 이 몸에게 바쳐라.^"
                                u"266|무효! 이번엔 안 무서워할게... 아마도. 그래도 손은 잡아 줘!^"
                                u"271|무효, 마법률은 영혼을 구하기 위한 것이다. 서두르지 마라.";

// 44 유우기 (272), ALL
constexpr QStringView T44_All = u"273|유우기, 결투다! 푸른 눈의 백룡 앞에서는 네 우정 놀음도 끝이다!^"
                                u"246|유우기, 네 덱에 코털 카드를 몰래 넣어 뒀다! 이제 네 덱은 무적이다!^"
                                u"276|유우기, 우정의 표시 기억하지? 우리 모두 응원하고 있어!";

// 45 유스케 (277), ALL
constexpr QStringView T45_All = u"280|우라메시! 오늘이야말로 너를 이기고 내가 최강이 된다!^"
                                u"281|영광파동권을 물려준 건 힘자랑이나 하라는 뜻이 아니다. 머리도 좀 써라.^"
                                u"258|영계 탐정, 네 사건의 수수께끼는 이 몸이 먹어 치우마.";

// 46 쿠라마 (278), ALL
constexpr QStringView T46_All = u"279|쿠라마, 꾸물대지 마라. 장미 타령은 싸움이 끝나고 해.^"
                                u"280|쿠라마, 작전은 너한테 맡길게! 나는 영검으로 밀고 나간다!^"
                                u"130|장미 채찍과 제 사슬이라, 우리 무기는 꽤 잘 어울리겠네요. 함께 싸워 줄래요?";

// 47 히에이 (279), ALL
constexpr QStringView T47_All = u"278|히에이, 흑룡파는 한 번이면 충분해. 오른팔을 아끼라고.^"
                                u"277|히에이, 또 잘난 척하냐? 먼저 끝내는 건 나다!^"
                                u"186|이마에 눈이 하나 더 있다니, 내 눈보다 더 피곤하겠는데.";

// 48 켄신 (283), ALL
constexpr QStringView T48_All = u"288|켄신, 우리 도장 식객이면 식객답게 다치지 말고 돌아와. 빨래도 밀렸다고!^"
                                u"287|켄신, 구경만 하라고 하지 마. 나도 이제 싸울 수 있어!^"
                                u"289|바보 제자, 역날검으로 무엇을 지키는지 스승에게 보여 봐라.";

// 49 루피 (295), Size4 to Size6
constexpr QStringView T49_Size4 = u"301|루피! 뒤는 이 캡틴 우솝 님께 맡겨라! ...조금 멀리 뒤에서.^"
                                  u"303|루피, 그 밀짚모자 잘 쓰고 있구나. 훌륭한 해적이 돼서 돌려줘.^"
                                  u"81|어이, 밀짚모자. 사이코건을 맞고도 늘어나기만 하냐? 재밌는 녀석이군.";
// 49 루피 (295), Size7 to Size8
constexpr QStringView T49_Size7 = u"301|루피, 진짜 세졌구나... 좋아, 이번엔 나도 도망 안 친다! 아마도!^"
                                  u"299|선장님, 당신을 따라온 걸 후회한 적은 한 번도 없어.^"
                                  u"81|우주 해적과 바다 해적이라... 한 배를 타 보는 것도 좋겠군.";

// 50 조로 (296), ALL
constexpr QStringView T50_All = u"298|이 마리모 녀석, 또 길 잃었냐? 출구는 네가 가려는 반대쪽이다.^"
                                u"283|세 자루의 검이라니 대단하오. 소인은 이 역날검 한 자루로 사람을 지킬 뿐이오.^"
                                u"93|삼도류라... 이 왕대인도 처음 보는 검술이오. 옛 책에도 없소.";

// 51 나미 (297), Size4 to Size5
constexpr QStringView T51_Size4 = u"298|나미 씨, 오늘도 눈부셔요~! 나미 씨를 위해서라면 이 다리가 부러져도 좋아요!^"
                                  u"99|돈 계산이 빠른 아이네. 우리 여관 장부를 맡기면 꽤 벌겠어.^"
                                  u"66|너 돈 냄새 잘 맡는다며? 나랑 손잡으면 떼돈 벌 수 있다고!";
// 51 나미 (297), Size6
constexpr QStringView T51_Size6 = u"298|나미 씨의 지팡이에 맞는 것도 영광입니다! 아, 아니, 조심하세요!^"
                                  u"301|나미, 새 무기 개량 끝났어! 번개가 전보다 세게 나갈 거야!^"
                                  u"66|이봐, 그 날씨 막대기 나한테 팔아! 경마장에서 대박 나겠다!";

// 52 상디 (298), ALL
constexpr QStringView T52_All = u"296|요리사, 떠들지 말고 발이나 움직여라. 뒤처지면 안 기다린다.^"
                                u"297|상디 군, 이번 싸움 끝나면 디저트 부탁해. 물론 공짜로!^"
                                u"32|당신도 요리사예요? 제 포이즌 쿠킹 맛봐요. 사랑을 담았거든요♡";

// 53 로빈 (299), ALL
constexpr QStringView T53_All = u"298|로빈짱~♡ 싸움 전에 홍차 한 잔 어떠세요? 특별히 준비했어요!^"
                                u"295|로빈! 넌 우리 동료야! 그러니까 끝까지 같이 가자!^"
                                u"278|꽃을 피우는 능력이라니 반갑군요. 다만 제 꽃에는 가시가 있답니다.";

// 54 프랑키 (300), ALL
constexpr QStringView T54_All = u"304|형님! 오늘도 슈퍼하게 멋져요! 저희가 응원할게요~!^"
                                u"302|프랑키, 그 몸은 어디까지 기계야? 의사로서 진찰해 보고 싶어!^"
                                u"113|헤이 사이보그 브라더! 나도 의수라고! 팔씨름 한판 어때?";

// 55 루키아 (219), ALL: the three stand by without a word
constexpr QStringView T55_All = u"227|^220|^226|";

constexpr QStringView Empty = u"";

constexpr TextRows<TalkCount, 1> TalkSizeRows = std::to_array<TextRow<1>>({
    {u"ALL"},       // 0 츠나/리본
    {u"ALL"},       // 1 긴씨(긴토키)
    {u"ALL"},       // 2 카구라
    {u"ALL"},       // 3 근육맨
    {u"ALL"},       // 4 료츠
    {u"ALL"},       // 5 에다지마헤이하치
    {u"ALL"},       // 6 모모타로
    {u"4,5,6"},     // 7 요우
    {u"ALL"},       // 8 안나
    {u"ALL"},       // 9 죠타로
    {u"ALL"},       // 10 DIO
    {u"4,5,6,7,8"}, // 11 세이야
    {u"ALL"},       // 12 알렌
    {u"ALL"},       // 13 리나리
    {u"ALL"},       // 14 아라레
    {u"4,5,6,7,8"}, // 15 닥터마시리트
    {u"4,5,6,7,8"}, // 16 손오공
    {u"4,5,6"},     // 17 베지터
    {u"4,5"},       // 18 오반
    {u"4,5"},       // 19 오천크스
    {u"ALL"},       // 20 피콜로
    {u"ALL"},       // 21 프리더
    {u"ALL"},       // 22 마인부우
    {u"4,5,6,7,8"}, // 23 나루토
    {u"ALL"},       // 24 사스케
    {u"ALL"},       // 25 사쿠라
    {u"ALL"},       // 26 카카시
    {u"ALL"},       // 27 후스케
    {u"ALL"},       // 28 곤
    {u"ALL"},       // 29 키르아
    {u"ALL"},       // 30 재규어
    {u"ALL"},       // 31 카즈키
    {u"ALL"},       // 32 이브
    {u"ALL"},       // 33 트레인
    {u"4,5,6,7,8"}, // 34 이치고
    {u"ALL"},       // 35 아바라이렌지
    {u"ALL"},       // 36 히츠가야토시로
    {u"ALL"},       // 37 태공망
    {u"ALL"},       // 38 켄시로
    {u"ALL"},       // 39 라오우
    {u"4,5,6,7"},   // 40 보보보
    {u"4,5,6,7"},   // 41 돈파치
    {u"ALL"},       // 42 네우로
    {u"ALL"},       // 43 무효
    {u"ALL"},       // 44 유우기
    {u"ALL"},       // 45 유스케
    {u"ALL"},       // 46 쿠라마
    {u"ALL"},       // 47 히에이
    {u"ALL"},       // 48 켄신
    {u"4,5,6,7,8"}, // 49 루피
    {u"ALL"},       // 50 조로
    {u"4,5,6"},     // 51 나미
    {u"ALL"},       // 52 상디
    {u"ALL"},       // 53 로빈
    {u"ALL"},       // 54 프랑키
    {u"ALL"},       // 55 루키아
});

constexpr TextRows<TalkCount, 5> TalkLineRows = std::to_array<TextRow<5>>({
    // Size4, Size5, Size6, Size7, Size8
    {T00_All, Empty, Empty, Empty, Empty},                         // 0 츠나/리본
    {T01_All, Empty, Empty, Empty, Empty},                         // 1 긴씨(긴토키)
    {T02_All, Empty, Empty, Empty, Empty},                         // 2 카구라
    {T03_All, Empty, Empty, Empty, Empty},                         // 3 근육맨
    {T04_All, Empty, Empty, Empty, Empty},                         // 4 료츠
    {T05_All, Empty, Empty, Empty, Empty},                         // 5 에다지마헤이하치
    {T06_All, Empty, Empty, Empty, Empty},                         // 6 모모타로
    {T07_Size4, T07_Size4, T07_Size6, Empty, Empty},             // 7 요우
    {T08_All, Empty, Empty, Empty, Empty},                         // 8 안나
    {T09_All, Empty, Empty, Empty, Empty},                         // 9 죠타로
    {T10_All, Empty, Empty, Empty, Empty},                         // 10 DIO
    {T11_Size4, T11_Size4, T11_Size4, T11_Size4, T11_Size8},   // 11 세이야
    {T12_All, Empty, Empty, Empty, Empty},                         // 12 알렌
    {T13_All, Empty, Empty, Empty, Empty},                         // 13 리나리
    {T14_All, Empty, Empty, Empty, Empty},                         // 14 아라레
    {T15_Size4, T15_Size4, T15_Size4, T15_Size4, T15_Size8},   // 15 닥터마시리트
    {T16_Size4, T16_Size4, T16_Size6, T16_Size6, T16_Size8},   // 16 손오공
    {T17_Size4, T17_Size5, T17_Size5, Empty, Empty},             // 17 베지터
    {T18_Size4, T18_Size5, Empty, Empty, Empty},                  // 18 오반
    {T19_Size4, T19_Size5, Empty, Empty, Empty},                  // 19 오천크스
    {T20_All, Empty, Empty, Empty, Empty},                         // 20 피콜로
    {T21_All, Empty, Empty, Empty, Empty},                         // 21 프리더
    {T22_All, Empty, Empty, Empty, Empty},                         // 22 마인부우
    {T23_Size4, T23_Size4, T23_Size4, T23_Size7, T23_Size7},   // 23 나루토
    {T24_All, Empty, Empty, Empty, Empty},                         // 24 사스케
    {T25_All, Empty, Empty, Empty, Empty},                         // 25 사쿠라
    {T26_All, Empty, Empty, Empty, Empty},                         // 26 카카시
    {T27_All, Empty, Empty, Empty, Empty},                         // 27 후스케
    {T28_All, Empty, Empty, Empty, Empty},                         // 28 곤
    {T29_All, Empty, Empty, Empty, Empty},                         // 29 키르아
    {T30_All, Empty, Empty, Empty, Empty},                         // 30 재규어
    {T31_All, Empty, Empty, Empty, Empty},                         // 31 카즈키
    {T32_All, Empty, Empty, Empty, Empty},                         // 32 이브
    {T33_All, Empty, Empty, Empty, Empty},                         // 33 트레인
    {T34_Size4, T34_Size4, T34_Size4, T34_Size7, T34_Size7},   // 34 이치고
    {T35_All, Empty, Empty, Empty, Empty},                         // 35 아바라이렌지
    {T36_All, Empty, Empty, Empty, Empty},                         // 36 히츠가야토시로
    {T37_All, Empty, Empty, Empty, Empty},                         // 37 태공망
    {T38_All, Empty, Empty, Empty, Empty},                         // 38 켄시로
    {T39_All, Empty, Empty, Empty, Empty},                         // 39 라오우
    {T40_Size4, T40_Size4, T40_Size4, T40_Size7, Empty},        // 40 보보보
    {T41_Size4, T41_Size4, T41_Size4, T41_Size7, Empty},        // 41 돈파치
    {T42_All, Empty, Empty, Empty, Empty},                         // 42 네우로
    {T43_All, Empty, Empty, Empty, Empty},                         // 43 무효
    {T44_All, Empty, Empty, Empty, Empty},                         // 44 유우기
    {T45_All, Empty, Empty, Empty, Empty},                         // 45 유스케
    {T46_All, Empty, Empty, Empty, Empty},                         // 46 쿠라마
    {T47_All, Empty, Empty, Empty, Empty},                         // 47 히에이
    {T48_All, Empty, Empty, Empty, Empty},                         // 48 켄신
    {T49_Size4, T49_Size4, T49_Size4, T49_Size7, T49_Size7},   // 49 루피
    {T50_All, Empty, Empty, Empty, Empty},                         // 50 조로
    {T51_Size4, T51_Size4, T51_Size6, Empty, Empty},             // 51 나미
    {T52_All, Empty, Empty, Empty, Empty},                         // 52 상디
    {T53_All, Empty, Empty, Empty, Empty},                         // 53 로빈
    {T54_All, Empty, Empty, Empty, Empty},                         // 54 프랑키
    {T55_All, Empty, Empty, Empty, Empty},                         // 55 루키아
});

// clang-format on

} // namespace

constexpr TextTable<TalkCount, 1> TalkSizeTable = TablePool::TableOf<TalkSizeRows>();
constexpr TextTable<TalkCount, 5> TalkLineTable = TablePool::TableOf<TalkLineRows>();
