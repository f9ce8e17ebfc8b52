<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Claws</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>내 Claw</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>배포</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>OpenClaw 배포</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>테스트 배포(Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>아직 Claw가 없습니다</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>첫 OpenClaw 인스턴스를 배포하고
나만의 AI 어시스턴트를 사용해 보세요</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Claw를 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>서버의 응답이 너무 오래 걸렸습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>서버가 로그인을 받아들이지 않았습니다. 다시 시도하고, 계속 실패하면 앱을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>서버에 문제가 발생했습니다. 몇 분 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>서버의 응답을 읽을 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>서버가 요청을 거부했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>로그인할 수 없습니다. 계정 서비스에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>로그인 정보를 읽을 수 없습니다: {reason}. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>키링이 잠겨 있어 로그인 정보를 읽을 수 없습니다. 잠금을 해제한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>로그아웃되었습니다. Claws를 보려면 계정 탭에서 로그인하세요.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>계정 서비스가 더 이상 로그인을 받아들이지 않습니다. Claws를 보려면 계정 탭에서 Google로 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>계정 서비스가 더 이상 이 게스트의 로그인을 받아들이지 않아 해당 Claws에 접근할 수 없습니다. 새 게스트로 계속하려면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Claw 삭제</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>'{name}'을(를) 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>'{name}' 삭제 중...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>'{name}'을(를) 삭제했습니다</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>'{name}'을(를) 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>"{name}"을(를) 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>"{name}"을(를) 중지하지 못했습니다</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>GCP 리소스를 삭제하는 데 1~2분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>클라우드 리소스 제거 중</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>게스트 계정</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Google 계정 연결</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>게스트로 로그인되어 있으며, 게스트는 다시 로그인할 수 없습니다. 로그아웃하면 이 게스트 계정의 Claws와 설정에 더 이상 접근할 수 없습니다. 유지하려면 먼저 Google 계정을 연결하세요.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>로그인 중...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>로그인되지 않음</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>로그인 정보를 읽을 수 없습니다: {reason}. 잠금을 해제한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>로그인 정보를 읽을 수 없습니다: {reason}. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>로그인할 수 없습니다. 계정 서비스에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>계정 서비스가 더 이상 로그인을 받아들이지 않습니다. Claws와 설정에 접근하려면 Google로 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>계정 서비스가 더 이상 이 게스트의 로그인을 받아들이지 않아 해당 Claws와 설정에 접근할 수 없습니다. 새 게스트로 계속하거나 Google로 로그인하세요.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>새 게스트로 계속</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>도움말 및 지원</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>서비스 이용약관</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>구성을 저장했습니다</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>저장하지 못했습니다: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>키링이 잠겨 있어 저장된 자격 증명을 읽을 수 없습니다. 잠금을 해제한 뒤 다시 시도하세요. 그동안 입력한 내용은 자격 증명을 읽은 뒤 저장됩니다.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>시스템 키링에서 저장된 자격 증명을 읽을 수 없습니다. 다시 시도하세요. 그동안 입력한 내용은 자격 증명을 읽은 뒤 저장됩니다.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>클라우드 공급자</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>각 클라우드 공급자의 API 토큰을 구성합니다</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>서버 구성 중...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>배포 취소</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>취소 중...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>배포 취소</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>현재 배포를 취소하시겠습니까? 서버 인스턴스가 삭제됩니다.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>취소 확인</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>배포 시간: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m}분 {s}초</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s}초</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>배포 로그</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>로그 수집 중...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>배포 로그 세부 정보</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>중지 중...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>시작 중...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>배포 완료!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>배포 실패</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>배포 중...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>VPS 인스턴스 생성 중</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>서버 부팅 중</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Node.js 22 설치 중</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>OpenClaw 설치 중</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Nginx 구성 중</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>방화벽 구성 중</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>OpenClaw 게이트웨이 시작 중</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>준비 완료</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>구성 중</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>복사됨: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>예: 업무, 개인, 팀</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>저장되지 않음: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>키링이 잠겨 있습니다</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>시스템 키링에서 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>설정을 디스크에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>AI 모델</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>언어 모델</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>AI 공급자를 구성하고 OpenClaw 인스턴스에서 사용할 모델을 선택하세요</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>기본 공급자</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>기본으로 사용할 AI 공급자를 선택하세요</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>구성됨</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>클릭하여 AI 모델 구성</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>엔드포인트 URL</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>사용자 지정 모델 이름</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>예: my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>고급 추론 및 분석</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>다재다능한 멀티모달 AI</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Google의 최신 AI 모델</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>클릭하여 모델 선택</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>전역 기본값 사용</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>또는 인스턴스별로 선택</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>먼저 AI 공급자를 구성하세요</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>키 추가</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>키 이름</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>키 편집</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>키 삭제</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>'{name}'을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>아직 구성된 API 키가 없습니다</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>키링이 잠겨 있어 API 키를 읽을 수 없습니다. 잠금을 해제한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>시스템 키링에서 API 키를 읽을 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>API 키 선택</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>AI 구성 적용</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>동기화 중...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>AI 구성을 서버에 적용했습니다! 게이트웨이를 다시 시작하는 중...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>AI 구성을 동기화하지 못했습니다</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>"{name}"이(가) 실행 중이지만 새 모델을 받아들이지 않았습니다. 선택은 유지됩니다. claw가 응답하면 다시 보내세요.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>오늘은 무엇을
도와드릴까요?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>AI 어시스턴트와 대화를 시작하세요</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>메시지...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>새 세션</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>네이티브 채팅</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>빠른 네이티브 채팅 환경</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>웹 제어 UI</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>브라우저에서 OpenClaw 전체 대시보드 사용</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>클라우드 스토리지</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>채팅 및 미디어 스토리지</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>클라우드 스토리지를 구성하여 채팅 기록, 이미지, 파일 및 기타 미디어를 백업하세요</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>원격 저장소 추가</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>원격 저장소 편집</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>원격 저장소 삭제</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>'{name}'을(를) 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>원격 저장소 이름</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>공급자 선택</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>개의 원격 저장소 구성됨</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>채팅 기록 및 미디어 백업</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>아직 서버에 없음</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>다시 보내기</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>보내는 중...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name}은(는) 이 컴퓨터에 저장되었지만 서버에는 저장되지 않았습니다: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name}이(가) 이제 서버에 있습니다</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>서버가 로그인을 받아들이지 않았습니다</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>로그인되어 있지 않습니다</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>서버에 문제가 발생했습니다, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>서버가 거부했습니다, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>구성된 원격 저장소 없음</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>클라우드 스토리지 원격 저장소를 추가하면 채팅 기록, 이미지, 파일 및 기타 미디어가 자동으로 백업됩니다</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>키링이 잠겨 있어 원격 저장소를 읽을 수 없습니다. 잠금을 해제한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>시스템 키링에서 원격 저장소를 읽을 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>활성으로 설정</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>자동 동기화</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>다시 동기화</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>동기화 중...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>백업을 완료했습니다</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>백업 실패</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>서버가 백업을 시작하지 않았습니다</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>서버가 이유를 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>제시간에 완료되지 않았습니다</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>서버의 응답을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>이 원격 저장소는 아직 서버에 없습니다({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>백업 동기화 중... 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>클라우드 스토리지</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>영구 스토리지</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>클라우드 스토리지를 인스턴스에 직접 마운트합니다. 재부팅이나 마이그레이션 후에도 채팅 기록이 유지됩니다.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>VFS 캐시를 사용하는 rclone FUSE 마운트를 사용합니다. 쓰기 내용은 로컬에 캐시된 후 클라우드 스토리지에 비동기적으로 동기화됩니다.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>스토리지 마운트</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>마운트</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>마운트 중...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>마운트 해제</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>마운트 해제 중...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>클라우드 스토리지를 마운트했습니다</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>마운트 실패</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>서버가 마운트를 확인하지 않았습니다</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>클라우드 스토리지 마운트를 해제했습니다</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>마운트 해제 실패</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>스토리지 마운트 해제</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>클라우드 스토리지 마운트를 해제하시겠습니까? 데이터는 클라우드에 그대로 남아 있지만 이 인스턴스에서는 액세스할 수 없게 됩니다.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>마운트됨</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>마운트되지 않음</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>마운트됨</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>마운트되지 않음</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>마운트할 스토리지 선택</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>구성된 클라우드 스토리지가 없습니다. 먼저 원격 저장소를 추가하세요.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>구성</translation>
    </message>
</context>
</TS>
